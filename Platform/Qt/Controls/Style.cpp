/*
 * Draws the parts of controls, such as bezels, tracks and knobs, through the application's current
 * Qt style. After rounding the rectangle, draw either paints a large part straight onto the
 * context or copies a small one from a cache of images that rendered fills. Both ways end in
 * paint, which chooses the style element and turns the State into a Qt style option. Progress bars
 * take their own way and are not cached. Style and palette are looked up again at each draw, so a
 * change of either shows the next time a control is drawn.
 */
#include "Platform/Views/Controls/Style.h"

#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Graphics/PainterScope.h"
#include "Platform/Qt/QtApplication.h"

#include <QApplication>
#include <QCache>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace Tavon::Ardenix::Platform::Style {

namespace {

// The cache's budget, counted in device pixels. At four bytes each this is about 8 MB, room for at
// least fifty of the largest images it takes.
constexpr qsizetype kCachePixels = 2'000'000;
/// A larger part is drawn afresh each time: copying it would cost more, and it would crowd out the small ones.
constexpr qsizetype kLargestCachedPixels = 40'000;
constexpr int kProgressSteps = 10'000;

// Names one cached image. Whatever can change the look of a part must be a member, or a stale
// image would be found for it.
struct Rendering {
    Part part;
    State state;
    QSize size;
    double scale;
    const QStyle* style;
    qint64 palette;

    bool operator==(const Rendering&) const = default;
};

// Hashing a part of the members is enough: equal keys still hash alike, and keys that differ only
// in, say, scale or palette share a hash and are told apart by the comparison.
std::size_t qHash(const Rendering& key, std::size_t seed)
{
    return qHashMulti(seed, static_cast<int>(key.part), key.size.width(), key.size.height(), key.state.on);
}

QStyle& widgetStyle()
{
    return *qtApplication().style();
}

// The vibrant dark look has a fixed palette of its own; otherwise the application's applies.
// Setting the current group makes later lookups by role alone, as in paintTrack, give the disabled
// colours for a disabled control.
QPalette paletteFor(const State& state)
{
    static const QPalette kDarkPalette(QColor(0x4A, 0x4A, 0x4A), QColor(0x38, 0x38, 0x38));
    QPalette palette = state.appearance == Appearance::VibrantDark ? kDarkPalette : qtApplication().palette();
    palette.setCurrentColorGroup(state.enabled ? QPalette::Active : QPalette::Disabled);
    return palette;
}

template <typename Option>
Option makeOption(const QRect& rect, const State& state)
{
    Option option;
    option.rect = rect;
    option.palette = paletteFor(state);
    option.state = QStyle::State_Active | (state.pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    // On wins over mixed when both are set.
    option.state |= state.on ? QStyle::State_On : (state.mixed ? QStyle::State_NoChange : QStyle::State_Off);
    option.state.setFlag(QStyle::State_Enabled, state.enabled);
    if (state.focused)
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    return option;
}

// Naming a single sub-control keeps the style from drawing the rest, so that a track comes without
// its knob and a knob without its track.
QStyleOptionSlider sliderOption(const QRect& rect, const State& state, bool isVertical, QStyle::SubControl part)
{
    auto option = makeOption<QStyleOptionSlider>(rect, state);
    option.orientation = isVertical ? Qt::Vertical : Qt::Horizontal;
    option.state.setFlag(QStyle::State_Horizontal, !isVertical);
    option.subControls = part;
    option.activeSubControls = state.pressed ? part : QStyle::SC_None;
    return option;
}

void paintButtonPart(QPainter& painter, const QRect& rect, const State& state, QStyle::PrimitiveElement element,
    QStyleOptionButton::ButtonFeatures features = {})
{
    auto option = makeOption<QStyleOptionButton>(rect, state);
    option.features = features;
    widgetStyle().drawPrimitive(element, &option, &painter);
}

void paintTrack(QPainter& painter, const QRect& rect, const State& state, bool isVertical)
{
    auto option = sliderOption(rect, state, isVertical, QStyle::SC_SliderGroove);
    // Styles colour the track up to the knob, which here is the business of the cells that want it.
    option.palette.setColor(QPalette::Highlight, option.palette.color(QPalette::Button).darker(115));
    widgetStyle().drawComplexControl(QStyle::CC_Slider, &option, &painter);
}

/// A style has one size of knob, which is scaled to the control's.
void paintKnob(QPainter& painter, const QRect& rect, const State& state)
{
    auto option = sliderOption(rect, state, false, QStyle::SC_SliderHandle);
    const QStyle& style = widgetStyle();
    option.rect.setSize(
        {style.pixelMetric(QStyle::PM_SliderLength, &option), style.pixelMetric(QStyle::PM_SliderThickness, &option)});
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling works from the origin, so the rectangle has to start there. If the style's knob is
    // 16 wide and the control's is 24, the factor is 1.5. The scale stays on the painter, so the
    // knob must be the last thing drawn with it.
    painter.scale(double(rect.width()) / option.rect.width(), double(rect.height()) / option.rect.height());
    style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
}

/// A push button that stays in once pressed: styles draw it in barely darker than one that is out, where a toggle must
/// read as on at a glance, so its face takes on the selection colour.
void paintToggledBezel(QPainter& painter, const QRect& rect, const State& state)
{
    auto option = makeOption<QStyleOptionButton>(rect, state);
    const QColor face = option.palette.color(QPalette::Button);
    const QColor accent = option.palette.color(QPalette::Highlight);
    constexpr double kAccentShare = 0.45;
    // Goes 45 percent of the way to the accent: a channel of 200 in the face and 100 in the accent
    // gives 155.
    const auto mixed = [&](double from, double to) { return int(std::lround(from + (to - from) * kAccentShare)); };
    option.palette.setColor(QPalette::Button,
        QColor(
            mixed(face.red(), accent.red()), mixed(face.green(), accent.green()), mixed(face.blue(), accent.blue())));
    widgetStyle().drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
}

void paint(QPainter& painter, Part part, const QRect& rect, const State& state)
{
    switch (part) {
    case Part::ButtonBezel:
        if (state.on)
            return paintToggledBezel(painter, rect, state);
        return paintButtonPart(painter, rect, state, QStyle::PE_PanelButtonCommand);
    case Part::DefaultButtonBezel:
        return paintButtonPart(painter, rect, state, QStyle::PE_PanelButtonCommand, QStyleOptionButton::DefaultButton);
    case Part::CheckBox:
        return paintButtonPart(painter, rect, state, QStyle::PE_IndicatorCheckBox);
    case Part::RadioButton:
        return paintButtonPart(painter, rect, state, QStyle::PE_IndicatorRadioButton);
    case Part::PopUpBezel: {
        const auto option = makeOption<QStyleOptionComboBox>(rect, state);
        return widgetStyle().drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
    }
    case Part::SunkenFrame: {
        auto option = makeOption<QStyleOptionFrame>(rect, state);
        // makeOption marks only a pressed part as sunken, but this frame is so in any state.
        option.state |= QStyle::State_Sunken;
        option.lineWidth = 1;
        return widgetStyle().drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter);
    }
    case Part::HorizontalTrack:
    case Part::VerticalTrack:
        return paintTrack(painter, rect, state, part == Part::VerticalTrack);
    case Part::SliderKnob:
        return paintKnob(painter, rect, state);
    case Part::HorizontalScrollerSlot:
    case Part::VerticalScrollerSlot: {
        const auto option = sliderOption(rect, state, part == Part::VerticalScrollerSlot, QStyle::SC_ScrollBarGroove);
        painter.fillRect(rect, option.palette.window());
        return widgetStyle().drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
    }
    }
}

// Finds or paints the image for a key. The cache owns it and may delete it at a later insertion,
// so the reference is to be used at once and not kept.
const QImage& rendered(const Rendering& key)
{
    static QCache<Rendering, QImage> cache(kCachePixels);
    if (const QImage* known = cache.object(key))
        return *known;

    // The image has device pixels, while its pixel ratio lets paint go on working in the units of
    // key.size. A new QImage holds undefined pixels, hence the clearing.
    auto* image = new QImage(key.size * key.scale, QImage::Format_ARGB32_Premultiplied);
    image->setDevicePixelRatio(key.scale);
    image->fill(Qt::transparent);
    QPainter painter(image);
    paint(painter, key.part, {{}, key.size}, key.state);
    // QCache deletes at once an object that costs more than the whole budget, which would leave
    // the returned reference dangling. The size limit in draw rules that out.
    cache.insert(key, image, qsizetype(image->width()) * image->height());
    return *image;
}

/// Styles draw on whole pixels.
Rect snapped(const Rect& rect)
{
    return {std::round(rect.x()), std::round(rect.y()), std::round(rect.width()), std::round(rect.height())};
}

} // namespace

void draw(Part part, const Rect& rect, const State& state)
{
    const Rect area = snapped(rect);
    // Tested after rounding, since a part 0.4 high becomes 0 and would ask for an image without
    // pixels.
    if (area.isEmpty())
        return;
    const double scale = Context::current().backingScaleFactor();
    const UprightPainter painter(area);
    // The limit is in device pixels: at scale 2, a part of 100 by 100 makes exactly 40,000 and is
    // still cached, while 101 by 100 is painted directly. Antialiasing goes off to match the
    // cached images, whose painter starts without it.
    if (area.width() * area.height() * scale * scale > kLargestCachedPixels) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        paint(*painter, part, painter.rect(), state);
        return;
    }
    // The palette's cache key changes when the palette is altered, so images in old colours are no
    // longer found and give way to newer ones in time.
    const Rendering key{part, state, painter.rect().size(), scale, &widgetStyle(), QApplication::palette().cacheKey()};
    painter->drawImage(QPoint(), rendered(key));
}

void drawProgressBar(const Rect& rect, double fraction, const Color& color, bool enabled)
{
    if (rect.isEmpty())
        return;
    const UprightPainter painter(snapped(rect));
    auto option = makeOption<QStyleOptionProgressBar>(painter.rect(), {.enabled = enabled});
    option.state |= QStyle::State_Horizontal;
    option.maximum = kProgressSteps;
    // The style option takes whole numbers, so a fraction from 0 to 1 is counted in steps: 0.256
    // becomes 2560 of 10,000.
    option.progress = static_cast<int>(std::lround(fraction * kProgressSteps));
    if (color && enabled)
        option.palette.setColor(QPalette::Highlight, toQColor(color));
    painter->setRenderHint(QPainter::Antialiasing, false);
    widgetStyle().drawControl(QStyle::CE_ProgressBar, &option, painter.get());
}

// The fixed whites go with the fixed dark palette of paletteFor, as neither follows the
// application's colours.
Color titleColor(const State& state)
{
    if (state.appearance == Appearance::VibrantDark)
        return Color::fromWhite(state.enabled ? 0.92 : 0.55);
    return state.enabled ? Color::controlTextColor() : Color::disabledControlTextColor();
}

} // namespace Tavon::Ardenix::Platform::Style
