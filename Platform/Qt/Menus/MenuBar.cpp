#include "Platform/Views/Menus/MenuBar.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Qt/Menus/MenuKeys.h"
#include "Platform/Qt/Menus/MenuWidget.h"
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/Views/Keys.h"
#include "Platform/Qt/Views/ModalShade.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

namespace Tavon::Ardenix::Platform {

namespace {

Signal<>& mainMenuReplaced()
{
    static Signal<> signal;
    return signal;
}

class MainMenuBar final : public QMenuBar {
public:
    explicit MainMenuBar(QWidget* parent)
        : QMenuBar(parent)
        , mMenuObserver(mainMenuReplaced().connect([this] { followMainMenu(); }))
        , mModalityObserver(Application::shared().observeModality([this] { followModality(); }))
    {
        followMainMenu();
        followModality();
        connect(qApp, &QApplication::focusChanged, this, &MainMenuBar::giveBackTheKeyboard);
    }

    /// From now on, offers the menu the keys that climb all the way to the bar's parent.
    void takeUnhandledKeys()
    {
        mTakesKeys = true;
        parentWidget()->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMenuBar::paintEvent(event);
        if (QPainter painter(this); isShadedByModality(*this))
            shade(painter, rect());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        bool isTaken = false;
        const auto menu = Application::shared().mainMenu();
        if (mTakesKeys && menu && watched == parentWidget() && event->type() == QEvent::KeyPress)
            callGuarded("A key equivalent",
                [&] { isTaken = menu->performKeyEquivalent(fromQtKeyEvent(*static_cast<QKeyEvent*>(event))); });
        return isTaken || QMenuBar::eventFilter(watched, event);
    }

private:
    // Qt's bar takes the keyboard when Alt is tapped, or when one of its menus is left with Escape, and then takes
    // every key for itself. The bar of a main menu belongs to no window, and leaves the keys where they were.
    void giveBackTheKeyboard(QWidget* previous, QWidget* now)
    {
        if (now != this)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, previous = QPointer<QWidget>(previous)] {
                if (!hasFocus())
                    return;
                // A field editor that has been put away keeps the focus of no window.
                if (previous && previous->isVisible())
                    previous->setFocus(Qt::OtherFocusReason);
                if (hasFocus())
                    clearFocus();
            },
            Qt::QueuedConnection);
    }

    void followMainMenu()
    {
        const auto& menu = Application::shared().mainMenu();
        // Items come in runs, and the bar is built once for all of them.
        mItemObserver =
            menu ? menu->observeItems([this] { mRebuild = callAfter(0, [this] { rebuild(); }); }) : Handle();
        rebuild();
    }

    void rebuild()
    {
        MenuWidget::removeItems(*this);
        const auto menu = Application::shared().mainMenu();
        if (!menu)
            return;
        menu->update();
        for (const auto& item : menu->itemArray()) {
            QAction* action = MenuWidget::addItem(*this, item, &Menu::performItem);
            if (item->title().isEmpty() && item->submenu())
                action->setText(toQtMenuLabel(item->submenu()->title(), *this));
            if (QMenu* submenu = action->menu())
                mKeys->follow(*submenu);
        }
        giveMnemonics(actions());
        mRebuild.cancel();
    }

    // What a modal dialog or an alert keeps from the user looks disabled, the titles of the bar as the rest, and is
    // shaded as its window is. Qt's bar would only take no clicks.
    void followModality()
    {
        setEnabled(!Application::shared().isRunningModal());
        update();
    }

    MenuKeys* mKeys = new MenuKeys(*this);
    Handle mMenuObserver;
    Handle mModalityObserver;
    Handle mItemObserver;
    Handle mRebuild;
    bool mTakesKeys = false;
};

/// A command of the bar may be what takes it away.
void retire(QMenuBar* bar)
{
    if (!bar)
        return;
    bar->parentWidget()->removeEventFilter(bar);
    bar->hide();
    bar->deleteLater();
}

} // namespace

void Application::setMainMenu(std::shared_ptr<Menu> menu)
{
    mMainMenu = std::move(menu);
    mainMenuReplaced().send();
}

struct MenuBar::Native {
    QPointer<QMenuBar> bar;
};

MenuBar::MenuBar(const Rect& frame)
    : View(frame)
    , mNative(std::make_unique<Native>())
{
}

MenuBar::~MenuBar()
{
    retire(mNative->bar);
}

double MenuBar::preferredHeight()
{
    qtApplication();
    QMenuBar sample;
    sample.addAction("M");
    return sample.sizeHint().height();
}

void MenuBar::viewDidMoveToWindow()
{
    retire(mNative->bar);
    mNative->bar = window() ? new MainMenuBar(widgetOf(*window())) : nullptr;
    placeWidget();
}

void MenuBar::placeWidget()
{
    if (QMenuBar* bar = mNative->bar) {
        bar->setGeometry(widgetRect(*this, bounds()));
        bar->setVisible(!isHiddenOrHasHiddenAncestor());
    }
}

Handle showMainMenuIn(QWidget& mainWindow)
{
    auto* bar = new MainMenuBar(&mainWindow);
    if (auto* window = qobject_cast<QMainWindow*>(&mainWindow))
        window->setMenuBar(bar);
    else if (QLayout* layout = mainWindow.layout())
        layout->setMenuBar(bar);
    bar->takeUnhandledKeys();
    bar->show();
    return Handle([held = QPointer<QMenuBar>(bar)] { retire(held); });
}

} // namespace Tavon::Ardenix::Platform
