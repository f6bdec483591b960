/*
 * Converts points and rectangles between the layer, whose y axis points up, and Qt, whose y axis
 * points down. Window conversions flip within the height of the window's frame, screen conversions
 * within that of the first screen, looked up anew on each call.
 */
#include "Platform/Qt/Views/Widgets.h"

#include "Platform/Qt/Views/QtWindow.h"
#include "Platform/Views/Window.h"

namespace Tavon::Ardenix::Platform {

namespace {

double firstScreenHeight()
{
    return Screen::firstScreen().value_or(Screen()).frame.height();
}

// The top edge becomes the origin: y 10 and height 20 within 100 give 100 - 30 = 70.
QRectF flipped(const Rect& rect, double height)
{
    return {rect.x(), height - rect.maxY(), rect.width(), rect.height()};
}

// Takes a QRectF because its bottom is y + height, whereas QRect's is one less: 70 + 20 gives back
// y 10.
Rect unflipped(const QRectF& rect, double height)
{
    return {rect.x(), height - rect.bottom(), rect.width(), rect.height()};
}

} // namespace

QWidget* widgetOf(Window& window)
{
    return &static_cast<QtWindow&>(window.nativeWindow()).widget();
}

Window* windowOf(const QWindow* window)
{
    return WindowWidget::windowOf(window);
}

QPointF toWidget(const Window& window, Point point)
{
    return {point.x, window.frame().height() - point.y};
}

QRectF toWidget(const Window& window, const Rect& rect)
{
    return flipped(rect, window.frame().height());
}

Point fromWidget(const Window& window, QPointF point)
{
    return {point.x(), window.frame().height() - point.y()};
}

Rect fromWidget(const Window& window, const QRectF& rect)
{
    return unflipped(rect, window.frame().height());
}

// The view must be in a window, which is dereferenced here.
QRect widgetRect(const View& view, const Rect& rect)
{
    return toWidget(*view.window(), view.convertRectToView(rect, nullptr)).toRect();
}

QPointF toQtScreen(Point point)
{
    return {point.x, firstScreenHeight() - point.y};
}

QRect toQtScreen(const Rect& rect)
{
    return flipped(rect, firstScreenHeight()).toRect();
}

Point fromQtScreen(QPointF point)
{
    return {point.x(), firstScreenHeight() - point.y()};
}

Rect fromQtScreen(const QRect& rect)
{
    return unflipped(rect, firstScreenHeight());
}

Rect fromQtScreen(const QRect& rect, const QRect& firstScreen)
{
    return unflipped(rect, firstScreen.height());
}

} // namespace Tavon::Ardenix::Platform
