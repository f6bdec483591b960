#pragma once

#include "Platform/Views/View.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Object.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

/// The objects that one piece of markup became, by their ids. They are only borrowed. Asking for one that is not
/// there, or no longer, ends the test as a failure.
class LoadedUI {
public:
    void addRoot(Framework::Object& root);

    /// The first of the outermost objects.
    Framework::Object& root() const;

    /// Null when there is none.
    Framework::Object* find(const std::string& id) const;
    Framework::Object& operator[](const std::string& id) const;

    /// `ui.get<Slider>("size")`
    template <class T>
    T& get(const std::string& id) const
    {
        if (auto* object = dynamic_cast<T*>(&(*this)[id]))
            return *object;
        throw std::runtime_error("The object \"" + id + "\" is of another class");
    }

    /// `ui.view<TACheckBox>("snap")`
    template <class T = Platform::View>
    T& view(const std::string& id) const
    {
        if (auto* found = dynamic_cast<T*>(get<Framework::Cocoa::ICocoaObject>(id).view()))
            return *found;
        throw std::runtime_error("The object \"" + id + "\" has no view, or one of another class");
    }

    /// Takes the object from its parent and deletes it, as a switch of layouts would.
    void destroy(const std::string& id) const;

private:
    struct Root {
        Framework::Object* object;
        Platform::Liveness::Token alive;
    };

    std::vector<Root> mRoots;
};

} // namespace Tavon::Ardenix::Testing
