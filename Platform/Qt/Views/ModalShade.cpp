/*
 * Finds out whether a widget's window is blocked by a modal session, and paints the translucent
 * black that shows it.
 */
#include "Platform/Qt/Views/ModalShade.h"

#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace Tavon::Ardenix::Platform {

bool isShadedByModality(const QWidget& widget)
{
    const QWidget* top = widget.window();
    const Window* window = top ? windowOf(top->windowHandle()) : nullptr;
    return window && Application::shared().isKeptFromTheUser(*window);
}

void shade(QPainter& painter, const QRect& area, ShadedArea shaded)
{
    painter.save();
    // SourceAtop leaves the alpha of each pixel as it was. At an opacity of 0.4, a colour value of
    // 200 becomes 120.
    if (shaded == ShadedArea::Drawn)
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setOpacity(kModalShade);
    painter.fillRect(area, Qt::black);
    painter.restore();
}

} // namespace Tavon::Ardenix::Platform
