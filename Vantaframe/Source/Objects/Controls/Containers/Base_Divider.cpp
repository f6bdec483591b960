#include "Vantaframe/Source/Objects/Controls/Containers/Base_Divider.h"

#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Framework {

namespace {
constexpr int kThickness = 4;
}

Divider::Divider(IFrameworkObject* parent)
    : Object(parent)
{
}

void Divider::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);

    // The "length" counts only together with an orientation.
    if (const std::string& text = valueOf(attributes, "orientation"); text == "horizontal" || text == "vertical") {
        mOrientation = text == "vertical" ? Orientation::Vertical : Orientation::Horizontal;
        if (const std::string& length = valueOf(attributes, "length"); !length.empty())
            (isVertical() ? mHeight : mWidth) = Utility::UnitValue<int>::parse(mb_to_w(length));
    }

    if (const std::string& text = valueOf(attributes, "style"); text == "connector")
        mStyle = Style::Connector;
    else if (text == "gripper")
        mStyle = Style::Gripper;
}

bool Divider::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    for (int* limit : {&minimum.width, &minimum.height, isVertical() ? &maximum.width : &maximum.height}) {
        if (!isSet(*limit))
            *limit = kThickness;
    }
    return true;
}

} // namespace Tavon::Ardenix::Framework
