/*
 * Reads the settings of an arc-shaped slider and builds its optional label and button.
 * initializeAttributes comes first, because createChildren and UpdateValue depend on the caption
 * flag, the image path and the label format that it sets. Both reach the label through
 * getLabelControl, which builds it at the first request. UpdateSliderBounds and
 * UpdateSliderDimensions then fit the slider to its parent's client area.
 */
#include "Vantaframe/Source/Objects/Controls/Sliders/CurvedSlider.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Text/Base_Label.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace Tavon::Ardenix::Framework {

namespace {

/// Leaves `value` alone when the text holds no number.
template <class T>
void readNumber(const AttributeMap& attributes, const std::string& name, T& value)
{
    const std::string& text = valueOf(attributes, name);
    if (text.empty())
        return;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // Extraction goes into a local variable because a failed one stores 0 in its target, which
    // would wipe out the default. The classic locale makes "0.5" read the same where the decimal
    // sign is a comma.
    T number{};
    if (stream >> number)
        value = number;
}

} // namespace

CurvedSlider::CurvedSlider(IFrameworkObject* parent)
    : Object(parent)
{
}

void CurvedSlider::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    mHasLabel = !mCaption.getValue().empty();

    // This uses the element's own width, before UpdateSliderBounds replaces it below. A width of
    // 120 gives s = 2 and the entries 2, 0.4, 4, 2, 1.4, 5.6 and 2.8; the last five stay 0.
    const double s = orZero(mWidth) / 60.0;
    mGeometry = {s, 0.2 * s, 2 * s, s, 1.4, 2.8 * s, 1.4 * s};

    readNumber(attributes, "disabled-opacity", mDisabledOpacity);
    mDisabledOpacity = std::clamp(mDisabledOpacity, 0.0f, 1.0f);
    mLiveUpdate = valueOf(attributes, "update") == "live";
    readNumber(attributes, "min", mMinimum);
    readNumber(attributes, "max", mMaximum);
    readNumber(attributes, "step", mStep);
    readNumber(attributes, "angular-pos", mAngularPosition);
    mAngularPosition = std::clamp(mAngularPosition, -180.0, 180.0);
    if (!valueOf(attributes, "angular-width").empty()) {
        readNumber(attributes, "angular-width", mAngularWidth);
        mAngularWidth = std::clamp(mAngularWidth, 10.0, 180.0);
        // Half the width goes to each side of pi / 2, and dividing by 360 both halves the angle
        // and converts it to radians. A width of 90 degrees gives pi / 4 to 3 * pi / 4.
        mStartAngle = std::numbers::pi / 2 - mAngularWidth * std::numbers::pi / 360;
        mEndAngle = std::numbers::pi / 2 + mAngularWidth * std::numbers::pi / 360;
    }
    if (const std::string& image = valueOf(attributes, "image"); !image.empty())
        mImagePath = namedImagePath(image);

    if (mHasLabel) {
        // The label gets only the attributes that concern its number format, so the slider's
        // position, size and other settings are not applied to it.
        AttributeMap format;
        for (const char* name : {"format", "min", "max", "step", "precision"}) {
            if (const auto found = attributes.find(name); found != attributes.end())
                format[name] = found->second;
        }
        // A label that was not built has nothing to format.
        if (Label* label = getLabelControl())
            label->initializeAttributes(format);
    }
    UpdateSliderBounds();
}

void CurvedSlider::UpdateSliderBounds()
{
    if (!mParent)
        return;
    const Utility::Rect client = mParent->getClientRect();
    mX = client.x;
    mY = client.y;
    mWidth = client.width;
    mHeight = client.height;
}

void CurvedSlider::UpdateSliderDimensions()
{
    UpdateSliderBounds();
    const double s = orZero(mWidth) / 30.0;
    const double d = 2 * s;
    // Here the unit is a thirtieth of the width and all twelve entries are filled. A width of 300
    // gives s = 10 and d = 20, so the sixth entry is 28 and the last is 18.75.
    mGeometry = {s, 0.4 * s, d, 0.5 * d, 1.4, 1.4 * d, 0.7 * d, 1.5, 1.5 * d, 0.75, 2.25 * d, 0.9375 * d};
}

Label* CurvedSlider::getLabelControl()
{
    if (!mLabelTried) {
        // Set before the label is built, so that neither a failed attempt nor a nested call builds
        // a second one.
        mLabelTried = true;
        AttributeMap none;
        IFrameworkObject* built = ItemFactory::instance()->construct("label", childParent(), none);
        mLabel = dynamic_cast<Label*>(built);
    }
    return mLabel;
}

void CurvedSlider::createChildren()
{
    if (!mImagePath.empty()) {
        AttributeMap attributes{{"image-button-type", "iconic"}};
        mButton = dynamic_cast<Button*>(ItemFactory::instance()->construct("button", childParent(), attributes));
        if (mButton)
            mButton->setControlSize(ControlSizes::SizeToFit);
    }
    if (mHasLabel) {
        if (Label* label = getLabelControl())
            label->create(getCaption(), labelRect());
    }
}

void CurvedSlider::UpdateValue(const DataBinding::IDataSource* source)
{
    if (!mHasLabel)
        return;
    if (Label* label = getLabelControl())
        label->setCaption(label->represent(source, nullptr));
}

} // namespace Tavon::Ardenix::Framework
