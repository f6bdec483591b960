// The title bar of a titled window where no window manager frames the windows: a strip just above the window, drawn by
// the style, that shows its title and whether it is key, moves it while it is dragged and closes it by its close
// button. The window's QtWindow owns it; a top-level widget of Qt's own, such as an alert, holds its caption along its
// top.
// Wherever a window manager runs, its own frame does all this and no caption is made.
#pragma once

#include <QPointer>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include <optional>

namespace Tavon::Ardenix::Platform {

class Window;

class WindowCaption final : public QWidget {
public:
    explicit WindowCaption(Window& window);

    /// Whether a window of this kind needs a caption of the layer's: a titled one that nobody else frames.
    static bool isNeededFor(const Window& window);
    /// Gives a titled top-level widget of Qt's own a caption that follows it, where nobody else frames it.
    static void attachTo(QWidget& topLevel);
    /// The window whose caption this is; null for every other.
    static Window* windowOf(const QWindow* handle);

    /// Cuts the caption off from its window, which is going, and deletes it later.
    void dispose();
    /// Takes over the window's place, title and key status.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    explicit WindowCaption(QWidget& topLevel);

    bool hasSubject() const { return mWindow || mWidget; }
    QString title() const;
    QRect subjectFrame() const;
    bool isSubjectKey() const;
    bool isSubjectClosable() const;
    void moveSubject(QPointF topLeft);
    void closeSubject();

    QStyleOptionTitleBar option() const;
    QStyle::SubControl partAt(QPoint point) const;

    Window* mWindow = nullptr;
    QPointer<QWidget> mWidget;
    /// From the window's top left corner to the pointer, while the caption is dragged.
    std::optional<QPointF> mGrab;
    bool mIsClosePressed = false;
};

} // namespace Tavon::Ardenix::Platform
