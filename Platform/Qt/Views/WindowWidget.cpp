#include "Platform/Qt/Views/WindowWidget.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Graphics/PainterScope.h"
#include "Platform/Qt/Views/Compositor.h"
#include "Platform/Qt/Views/Keys.h"
#include "Platform/Qt/Views/ModalShade.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QWindow>

#include <unordered_set>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr std::string_view kDrawing = "Drawing a window";

/// A set, since a window of many palettes asks for its own at each paint and each change of focus.
std::unordered_set<WindowWidget*> sWidgets;

} // namespace

WindowWidget::WindowWidget(Window& window, std::function<void()> geometryChanged)
    : mWindow(&window)
    , mGeometryChanged(std::move(geometryChanged))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    sWidgets.insert(this);
}

Window* WindowWidget::windowOf(const QWindow* handle)
{
    if (!handle)
        return nullptr;
    // Qt finds a widget by its native window at once; a window that has none yet, or no longer, is looked for among
    // ours.
    QWidget* widget = handle->handle() ? QWidget::find(handle->winId()) : nullptr;
    if (!widget || widget->windowHandle() != handle) {
        const auto found = std::ranges::find(sWidgets, handle, &QWidget::windowHandle);
        widget = found != sWidgets.end() ? *found : nullptr;
    }
    auto* ours = dynamic_cast<WindowWidget*>(widget);
    return ours && sWidgets.contains(ours) ? ours->mWindow : nullptr;
}

void WindowWidget::dispose()
{
    sWidgets.erase(this);
    mWindow = nullptr;
    deleteLater();
}

void WindowWidget::scheduleDisplay()
{
    if (std::exchange(mIsDisplayScheduled, true))
        return;

    const auto display = [this] {
        mIsDisplayScheduled = false;
        if (mWindow)
            callGuarded(kDrawing, [this] { mWindow->displayIfNeeded(); });
    };
    QMetaObject::invokeMethod(this, display, Qt::QueuedConnection);
}

void WindowWidget::setTranslucent(bool translucent)
{
    if (translucent == testAttribute(Qt::WA_TranslucentBackground))
        return;
    if (windowHandle()) {
        hide();
        destroy();
    }
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    clearMask();
}

void WindowWidget::updateMask()
{
    if (!mWindow || mWindow->isOpaque() || isCompositorRunning())
        return;
    const Rect area({}, mWindow->frame().size);
    setMask(regionCoveredBy(toQImage(Image::draw(area.size,
                                [&] {
                                    mWindow->draw({&area, 1});
                                })),
        mWindow->alphaValue()));
}

bool WindowWidget::event(QEvent* event)
{
    const bool isGeometry = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (mWindow && isGeometry && event->spontaneous())
        mGeometryChanged();
    if (mWindow && event->type() == QEvent::WindowStateChange)
        refuseStateOfNoButton();
    return QWidget::event(event);
}

// Not every window manager leaves out the buttons that a window asks it not to show; those of a window that cannot be
// minimised or resized do nothing, then, as they would be greyed.
void WindowWidget::refuseStateOfNoButton()
{
    if (!mWindow->hasStyle(Window::Titled))
        return;
    Qt::WindowStates refused;
    refused.setFlag(Qt::WindowMinimized, !mWindow->hasStyle(Window::Miniaturizable));
    refused.setFlag(Qt::WindowMaximized, !mWindow->hasStyle(Window::Resizable));
    if (windowState() & refused) {
        QMetaObject::invokeMethod(
            this, [this, refused] { setWindowState(windowState() & ~refused); }, Qt::QueuedConnection);
    }
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    if (!mWindow)
        return;

    std::vector<Rect> dirtyRects;
    for (const QRect& rect : event->region())
        dirtyRects.push_back(fromWidget(*mWindow, QRectF(rect)));

    QPainter painter(this);
    if (!mWindow->isOpaque()) {
        // Not every platform clears the surface of a translucent window.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(event->rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    callGuarded(kDrawing, [&] {
        const PainterScope scope(painter, mWindow->frame().height());
        mWindow->draw(dirtyRects);
    });
    if (isShadedByModality(*this))
        shade(painter, event->rect());
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // Otherwise Qt itself is closing all windows in order to quit, and must not be held up.
    if (!mWindow || !event->spontaneous())
        return;
    event->ignore();
    callGuarded("Closing a window", [this] { mWindow->performClose(); });
}

// Only a key that a child widget with the focus has turned down gets here.
void WindowWidget::keyPressEvent(QKeyEvent* source)
{
    if (const auto window = retain(mWindow)) {
        Event event = fromQtKeyEvent(*source);
        event.window = window;
        event.timestamp = monotonicTime();
        callGuarded("Handling a key", [&] { window->sendEvent(event); });
    }
}

} // namespace Tavon::Ardenix::Platform
