// Pushes the state of a Window to its widget. The Window is the truth: what the window manager reports back counts only
// when the user must have caused it.
#pragma once

#include "Platform/Qt/Views/WindowCaption.h"
#include "Platform/Qt/Views/WindowWidget.h"
#include "Platform/Views/Internal/NativeWindow.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Handle.h"

#include <QPointer>

namespace Tavon::Ardenix::Platform {

class QtWindow final : public NativeWindow {
public:
    explicit QtWindow(Window& window);
    ~QtWindow() override;

    WindowWidget& widget() const { return *mWidget; }

    /// Whether a window has only just been shown, hidden or made key, so that a change of focus is merely an echo.
    static bool isFocusSettling();
    /// Whether a report that `focused` has the focus, or that nothing has it, answers a request made before the key
    /// window was last made key, however late it comes on a busy system: such a report is taken only once.
    static bool isStaleFocusEcho(const QWindow* focused);
    /// One of Qt's modal windows, the host's or an alert, that has the input: none while a modal session of ours runs
    /// over it.
    static QWidget* modalWidgetWithInput();

    void updateLooks() override;
    void updateFrame() override;
    void updateKeyStatus() override;
    void show() override;
    void hide() override;
    void raise() override;
    void modalSessionDidBegin() override;
    void modalSessionDidEnd() override;
    std::optional<double> titleBarHeight() const override;
    std::optional<double> bottomBorderHeight() const override;
    void scheduleDisplay() override;
    void repaint(std::span<const Rect> rects) override;

private:
    Qt::WindowFlags windowFlags() const;
    void updateSizeLimits();
    /// Whether the window manager is to give the window the focus when it is shown or clicked.
    bool takesFocus() const;
    void updateFocusPolicy();
    /// Follows the window manager once the echoes of the frame pushed last are over.
    void followWindowManagerLater();
    void followWindowManager();
    void showCaption();
    /// What the window manager is to report once it has carried out a request about this window.
    void expectFocusEcho(bool isFocused) const;
    bool hasCaption() const { return mCaption && mCaption->isVisible(); }

    Window& mWindow;
    WindowWidget* mWidget;
    /// Made once the window is shown where nobody frames it.
    WindowCaption* mCaption = nullptr;
    Qt::WindowFlags mFlags;
    /// Without a compositor, the window's outline stands for its alpha value.
    double mAlpha = 1;
    /// Until then, by the platform's clock, the window manager's reports may still be about a frame that was pushed.
    TimeInterval mFrameEchoesEnd = 0;
    Handle mFollowing;
    QPointer<QWidget> mModalBeneath;
};

} // namespace Tavon::Ardenix::Platform
