/*
 * Answers the named system colours from the application's Qt palette, looked up afresh on every
 * call, so a colour asked for after the palette changes is the new one.
 */
#include "Platform/Graphics/Color.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/QtApplication.h"

#include <QApplication>
#include <QPalette>

namespace Tavon::Ardenix::Platform {

namespace {

// Unless a caller names another group, the colour is that of an active window, even while the
// window being drawn is inactive.
Color paletteColor(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    qtApplication();
    return fromQColor(QApplication::palette().color(group, role));
}

} // namespace

Color Color::windowBackgroundColor()
{
    return paletteColor(QPalette::Window);
}

Color Color::controlColor()
{
    return paletteColor(QPalette::Button);
}

Color Color::controlBackgroundColor()
{
    return paletteColor(QPalette::Base);
}

Color Color::controlTextColor()
{
    return paletteColor(QPalette::WindowText);
}

Color Color::disabledControlTextColor()
{
    return paletteColor(QPalette::WindowText, QPalette::Disabled);
}

Color Color::selectedControlColor()
{
    return paletteColor(QPalette::Highlight);
}

// Light is the palette's bevel shade, paler than Button; the selection's colour is Highlight,
// which selectedControlColor() gives.
Color Color::highlightColor()
{
    return paletteColor(QPalette::Light);
}

Color Color::selectedControlTextColor()
{
    return paletteColor(QPalette::HighlightedText);
}

Color Color::textColor()
{
    return paletteColor(QPalette::Text);
}

Color Color::textBackgroundColor()
{
    return paletteColor(QPalette::Base);
}

Color Color::keyboardFocusIndicatorColor()
{
    return paletteColor(QPalette::Highlight);
}

} // namespace Tavon::Ardenix::Platform
