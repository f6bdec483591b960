/*
 * Keeps the wheel's current colour in step with its source and turns pointer positions into new
 * colours. A press decides whether the ring or the triangle is grabbed, drags stay with that part
 * until the release, and each pick goes to mCurrentColor first and then to the source, if there is
 * one. The geometry that the hit tests use comes from the renderer base, so a render has to
 * precede the first press. Changes of the host's modes only invalidate the wheel; the modes
 * themselves are read on demand.
 */
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorWheel.h"

#include "DataBinding/Client/DataSourceNames.h"
#include "Vantakit/Public/StringUtility.h"

#include <cmath>

namespace Tavon::Ardenix::Framework {

using DataBinding::findTypedSource;
using DataBinding::typedSource;
namespace Names = DataBinding::DataSourceNames;

namespace {
// The two middle bytes of a pixel; the hue lies in the top byte.
constexpr std::uint32_t kSaturationAndLightness = 0x00FFFF00;
constexpr char kLeftHandMode[] = "enable-left-mode";
} // namespace

ColorWheel::ColorWheel(IFrameworkObject* parent)
    : Object(parent)
{
    // This is the one lookup of the previous colour, so a source created later is not followed.
    // The two modes are bound by name instead, and their sources are looked up when first asked
    // for.
    mPreviousColorSource = findTypedSource<unsigned int>(Names::kPreviousColor);
    if (mPreviousColorSource)
        mPreviousColorListener.bind(mPreviousColorSource, this, &ColorWheel::OnPreviousColorChanged, true);
    mCloneModeListener.bind(Names::kColorIndicatorInClonesourceMode, this, &ColorWheel::onCloneModeChanged, true);
    mHandModeListener.bind(kLeftHandMode, this, &ColorWheel::onHandModeChanged, true);
}

void ColorWheel::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    setTraitsFromString(mb_to_w(attributes["color"]));
}

void ColorWheel::create()
{
    Object::create();
    if (const std::string& name = mCompleteDragName.getValue(); !name.empty())
        mCompleteDragSource = findTypedSource<bool>(name);
}

void ColorWheel::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* color = typedSource<unsigned int>(source);
    if (!color)
        return;
    mCurrentColor = color->getValue();
    invalidate();
    updateRGBTooltip();
}

void ColorWheel::onEnabledChanged(const DataBinding::IDataSource* source)
{
    const auto alive = livenessToken();
    Object::onEnabledChanged(source);
    const auto* enabled = typedSource<bool>(source);
    if (!alive || !enabled)
        return;
    // The fading is applied to the parent, not to the wheel itself.
    if (IFrameworkObject* parent = getParentPtr())
        parent->setMinAlpha(enabled->getValue() ? mEnabledMinAlpha : mDisabledMinAlpha);
    invalidate();
}

void ColorWheel::onActivate()
{
    Object::onActivate();
    invalidate();
}

void ColorWheel::onDeactivate()
{
    Object::onDeactivate();
    invalidate();
}

void ColorWheel::RenderTriangle(int size, double thickness, double alphaWidth, bool colour)
{
    thickness = std::max(thickness, 1.0);
    // Sets up the corners and the slope that IsInTriangle() and the distance below depend on, so
    // it must run before the loops.
    UpdateTrianglePoints(size, thickness);
    BeginTriangleRender(colour);
    // At least 1, which also keeps the division by the width below from meeting zero.
    const double width = std::max(alphaWidth, 1.0);
    const bool soft = border() < mEpsilon;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if (!IsInTriangle(static_cast<float>(x), static_cast<float>(y)))
                continue;
            // Only the two edges that meet at the pure hue are softened.
            const double distance = (mA[0] - x) * mTan - std::abs(y - mCentre);
            int alpha = 255;
            // The distance is measured down the column to the sloping edge. With a width of 2, a
            // pixel 1 inside gets lround(0.5 * 255) = 128; with a border set, all pixels stay
            // opaque.
            if (distance < width && soft)
                alpha = static_cast<int>(std::lround(distance * (1 / width) * 255));
            CPixel rgb(GetTriangleRGBAtPosition(x, y));
            if (!colour)
                rgb = RGB2Grayscale(rgb);
            output(
                rgb, [&](int red, int green, int blue) { OutputTrianglePixel(x, y, alpha, red, green, blue, colour); });
        }
    }
    EndTriangleRender(colour);
}

void ColorWheel::RenderGrayRing(int size, double thickness, double alphaWidth)
{
    RenderRing(size, thickness, alphaWidth, false);
}

void ColorWheel::RenderGrayTriangle(int size, double thickness, double alphaWidth)
{
    RenderTriangle(size, thickness, alphaWidth, false);
}

bool ColorWheel::MouseDown(int x, int y)
{
    mPicking = mRingGrabbed = mTriangleGrabbed = false;
    const double a = mCentreX - x;
    const double b = y - mCentreY;
    const double squared = a * a + b * b;
    std::uint32_t color = 0;
    // Squared lengths spare a square root. Both bounds are exclusive, and a point in neither part
    // leaves the colour and the drag flag untouched.
    if (mInnerSquared < squared && squared < mOuterSquared) {
        color = GetRingHSVAtPosition(a, b);
        mRingGrabbed = true;
    } else if (IsInTriangle(static_cast<float>(x), static_cast<float>(y))) {
        color = GetTriangleHSVAtPosition(x, y);
        mTriangleGrabbed = true;
    } else {
        return false;
    }

    mCurrentColor = color;
    mPicking = true;
    if (auto* source = colorSource()) {
        const auto alive = livenessToken();
        // The flag goes down before the first colour is written, so the host knows of the drag
        // when the colour arrives. Its listeners may delete the wheel, hence the token.
        setCompleteDrag(false);
        if (alive)
            *source = mCurrentColor;
    }
    return true;
}

bool ColorWheel::MouseDrag(int x, int y)
{
    if (mRingGrabbed) {
        mCurrentColor = GetRingHSVAtPosition(mCentreX - x, y - mCentreY);
    } else if (mTriangleGrabbed) {
        float px = static_cast<float>(x);
        float py = static_cast<float>(y);
        // A pointer that has left the triangle still picks, from the clamped point.
        if (!IsInTriangle(px, py))
            ClampToTriangle(px, py);
        mCurrentColor = GetTriangleHSVAtPosition(px, py);
    } else {
        return false;
    }
    if (auto* source = colorSource())
        *source = mCurrentColor;
    return true;
}

bool ColorWheel::MouseUp()
{
    // The grab is cleared before the host hears of the end, so a listener finds the wheel at rest.
    // This runs and answers true even if nothing was grabbed.
    mPicking = mRingGrabbed = mTriangleGrabbed = false;
    setCompleteDrag(true);
    return true;
}

void ColorWheel::OnPreviousColorChanged(const DataBinding::IDataSource*)
{
    invalidate();
}

void ColorWheel::onCloneModeChanged(const DataBinding::IDataSource*)
{
    invalidate();
}

void ColorWheel::onHandModeChanged(const DataBinding::IDataSource*)
{
    invalidate();
}

std::uint32_t ColorWheel::currentPixel()
{
    if (const auto* source = colorSource())
        return source->getValue();
    return mCurrentColor;
}

std::uint32_t ColorWheel::GetRingHSVAtPosition(double a, double b)
{
    // Only the hue is replaced, and the low byte becomes 0: hue 0x55 on a current 0x2080C000 gives
    // 0x5580C000.
    return ringHue(a, b) << 24 | (currentPixel() & kSaturationAndLightness);
}

bool ColorWheel::isCloningMode()
{
    if (mNoGray.getValue() == "true")
        return false;
    // The lookup is repeated until the host has made the source, then the pointer is kept, so the
    // source must outlive its use here. Until then the mode counts as off.
    if (!mCloneModeSource)
        mCloneModeSource = findTypedSource<bool>(Names::kColorIndicatorInClonesourceMode);
    return mCloneModeSource && mCloneModeSource->getValue();
}

bool ColorWheel::isLeftHandMode()
{
    if (!mLeftHandSource)
        mLeftHandSource = findTypedSource<bool>(kLeftHandMode);
    return mLeftHandSource && mLeftHandSource->getValue();
}

Utility::Color ColorWheel::SelectionColor() const
{
    return getColor(Utility::Trait::ColorwheelPenColor, Utility::Color(0, 0, 0));
}

Utility::Color ColorWheel::SelectionAltColor() const
{
    return getColor(Utility::Trait::ColorwheelAltPenColor, Utility::Color(0xFF, 0xFF, 0xFF));
}

DataBinding::TypedDataSource<unsigned int>* ColorWheel::colorSource() const
{
    return typedSource<unsigned int>(getDataSource());
}

void ColorWheel::setCompleteDrag(bool complete) const
{
    if (mCompleteDragSource)
        *mCompleteDragSource = complete;
}

} // namespace Tavon::Ardenix::Framework
