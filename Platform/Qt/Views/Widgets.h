// The widget behind a window, and the one place where the layer's coordinates turn into Qt's.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <QPointF>
#include <QRect>

class QWidget;
class QWindow;

namespace Tavon::Ardenix::Platform {

class View;
class Window;

/// The window's top-level widget, made on first use. A child of it that is transparent for mouse events leaves all
/// input but that of input methods to the views; any other child gets its input from Qt.
QWidget* widgetOf(Window& window);
/// Null for a window that is not one of the layer's.
Window* windowOf(const QWindow* window);

/// Between a window's coordinates and those of its widget.
QPointF toWidget(const Window& window, Point point);
QRectF toWidget(const Window& window, const Rect& rect);
Point fromWidget(const Window& window, QPointF point);
Rect fromWidget(const Window& window, const QRectF& rect);

/// A rectangle of a view that is in a window, in the widget's coordinates.
QRect widgetRect(const View& view, const Rect& rect);

/// Between screen coordinates and Qt's global ones.
QPointF toQtScreen(Point point);
QRect toQtScreen(const Rect& rect);
Point fromQtScreen(QPointF point);
Rect fromQtScreen(const QRect& rect);
/// For the list of screens itself, which the others consult.
Rect fromQtScreen(const QRect& rect, const QRect& firstScreen);

} // namespace Tavon::Ardenix::Platform
