// The shade over what a modal session or an alert keeps from the user: every window of the layer that takes no input
// meanwhile is drawn darker as a whole, its background and its frame as much as its controls, and so are the widgets
// of Qt's that lie in it or beside it, which draw themselves.
#pragma once

class QPainter;
class QRect;
class QWidget;

namespace Tavon::Ardenix::Platform {

/// How much of what a window shows the shade takes away.
constexpr double kModalShade = 0.4;

/// Whether the window of the layer that the widget lies in is kept from the user now.
bool isShadedByModality(const QWidget& widget);

enum class ShadedArea {
    /// Where something is drawn: the transparent corners of a rounded palette stay so.
    Drawn,
    /// All of it, as over a surface that another process draws beneath, which shows through what is left transparent.
    Whole,
};

/// Darkens what the painter has drawn in the area.
void shade(QPainter& painter, const QRect& area, ShadedArea shaded = ShadedArea::Drawn);

} // namespace Tavon::Ardenix::Platform
