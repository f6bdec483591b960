// The top-level widget that shows a Window. Its QtWindow owns it, but Qt may still be inside one of its handlers when
// the window goes, so it is cut off at once and deleted later.
#pragma once

#include <QWidget>

#include <functional>

namespace Tavon::Ardenix::Platform {

class Window;

class WindowWidget final : public QWidget {
public:
    /// `geometryChanged` is called when the window system reports a move or a resize.
    WindowWidget(Window& window, std::function<void()> geometryChanged);

    static Window* windowOf(const QWindow* handle);

    void dispose();
    void scheduleDisplay();
    /// Qt's own setter cannot change this for a widget that has been shown.
    void setTranslucent(bool translucent);
    /// Without a compositor, cuts away the parts of a translucent window on which nothing is drawn.
    void updateMask();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab is the window's business.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void refuseStateOfNoButton();

    Window* mWindow;
    std::function<void()> mGeometryChanged;
    bool mIsDisplayScheduled = false;
};

} // namespace Tavon::Ardenix::Platform
