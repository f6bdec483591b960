/*
 * Composes one picture of the layer's ordered windows by grabbing their widgets, each at its place
 * on the screen and with its own alpha value.
 */
#include "Platform/Views/Screenshot.h"

#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace Tavon::Ardenix::Platform {

Image screenshotOfWindows()
{
    auto windows = Application::shared().orderedWindows();
    // Later windows paint over earlier ones, so the first in the order must come last.
    std::ranges::reverse(windows);

    QRect area;
    double scale = 1;
    for (const auto& window : windows) {
        window->displayIfNeeded();
        area |= toQtScreen(window->frame());
        scale = std::max(scale, widgetOf(*window)->devicePixelRatioF());
    }
    if (area.isEmpty())
        return {};

    // Sized in device pixels: an 800 by 600 area at scale 2 takes 1600 by 1200, while the painter
    // still works in logical units.
    QImage picture(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const auto& window : windows) {
        painter.setOpacity(window->alphaValue());
        painter.drawPixmap(toQtScreen(window->frame()).topLeft() - area.topLeft(), widgetOf(*window)->grab());
    }
    painter.end();
    return fromQImage(std::move(picture));
}

} // namespace Tavon::Ardenix::Platform
