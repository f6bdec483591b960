#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

namespace Tavon::Ardenix::Framework {

using Utility::Size;
using Utility::UnitValue;

Container::Container(IFrameworkObject* parent)
    : Object(parent)
{
}

void Container::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    readHeightConstraints(attributes);
    findCollapseSource();
}

void Container::readHeightConstraints(const AttributeMap& attributes)
{
    const auto read = [&](const char* name, UnitValue<int>& constraints) {
        if (const std::string& text = valueOf(attributes, name); !text.empty()) {
            constraints = UnitValue<int>::parse(utf8_to_w(text));
            mHasHeightConstraints = true;
        }
    };
    read("visible-height-constraints", mVisibleHeightConstraints);
    read("hidden-height-constraints", mHiddenHeightConstraints);

    // Only a literal will do here, and either value sets the constraints aside.
    if (const std::string& text = valueOf(attributes, "visibility-auto-height-constraints"); !text.empty()) {
        mAutoHeight = TavPref::FromString<bool>(utf8_to_w(text));
        mHasHeightConstraints = false;
    }
}

void Container::findCollapseSource()
{
    const std::string& name = mCollapse.getValue();
    if (name.empty())
        return;
    DataBinding::IDataSource* source = _AppServices()->getDataSource(name, true);
    if (!source)
        source = _AppServices()->createSizeDataSource(name, {mWidth, mHeight}, true);
    mCollapseSource = DataBinding::typedSource<Size>(source);
}

void Container::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (alive && !isVisible())
        showChildren(false);
}

bool Container::flow()
{
    if (!Object::flow())
        return false;
    if (mAutoSize.getValue() && !mChildren.empty())
        sizeToChildren();
    return true;
}

void Container::sizeToChildren()
{
    const Size actual = getTotalSizeOfChildren(&Object::getActualSize);
    const Size minimum = getTotalSizeOfChildren(&Object::getMinSize);
    const Size maximum = getTotalSizeOfChildren(&Object::getMaxSize);

    // Most flows have no total, and that must not cost the container the size it was given.
    if (isSet(actual.width))
        mWidth = UnitValue<int>(actual.width, minimum.width, maximum.width);
    if (isSet(actual.height))
        mHeight = UnitValue<int>(actual.height, minimum.height, maximum.height);
}

Utility::Point Container::getChildOffset() const
{
    const Utility::Point outer = mParent ? mParent->getChildOffset() : Utility::Point();
    return {orZero(mX) + outer.x, orZero(mY) + outer.y};
}

void Container::onVisibilityChanged(const DataBinding::IDataSource* source)
{
    const auto alive = livenessToken();
    Object::onVisibilityChanged(source);
    if (alive)
        showChildren(isVisible());
}

void Container::showChildren(bool visible)
{
    forEachSurvivingChild(*this, visible ? &IFrameworkObject::show : &IFrameworkObject::hide);
}

void Container::broadcast(Notification notification)
{
    if (!mLink.getValue())
        return;
    forEachSurvivingChild(*this, [this, notification](IFrameworkObject& child) {
        if (auto* responder = dynamic_cast<MouseResponder*>(&child))
            (responder->*notification)(this);
    });
}

} // namespace Tavon::Ardenix::Framework
