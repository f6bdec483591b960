#pragma once

#include "Tests/Support/HostTest.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Object.h"

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <vector>

namespace Tavon::Ardenix::Utility {

inline void PrintTo(const Rect& rect, std::ostream* stream)
{
    *stream << '(' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ')';
}

} // namespace Tavon::Ardenix::Utility

namespace Tavon::Ardenix::Testing {

using Framework::AttributeMap;
using Framework::IFrameworkObject;
using Framework::Object;
using Utility::kNotSet;
using Utility::Rect;
using Utility::Size;

/// Builds trees of models without a file, so that a test can use a class of its own.
class ObjectTest : public HostTest {
protected:
    ~ObjectTest() override
    {
        mRoots.clear();
        Framework::ItemFactory::finalize_ItemFactory();
    }

    /// Takes a new object through the life cycle of an element without children.
    template <class T = Object>
    T& add(Object* parent, AttributeMap attributes = {})
    {
        T* object = new T(parent);
        if (!parent)
            mRoots.emplace_back(object);

        IFrameworkObject& element = *object;
        element.initializeAttributes(attributes);
        element.preCreate();
        element.create();
        element.postCreate();
        return *object;
    }

    template <class T = Object>
    T& addRoot(AttributeMap attributes = {})
    {
        return add<T>(nullptr, std::move(attributes));
    }

private:
    std::vector<std::unique_ptr<IFrameworkObject>> mRoots;
};

/// Runs a test's own code whenever its data source changes.
struct Reactor : Object {
    using Object::Object;

    void onSourceChanged(const DataBinding::IDataSource*) override
    {
        if (reaction)
            reaction();
    }

    std::function<void()> reaction;
};

inline void destroy(Object& child)
{
    child.getParentPtr()->removeChild(&child);
    delete &child;
}

} // namespace Tavon::Ardenix::Testing
