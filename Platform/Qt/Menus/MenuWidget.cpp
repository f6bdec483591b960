#include "Platform/Qt/Menus/MenuWidget.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/Keys.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr std::string_view kSubject = "Using a menu";
constexpr int kRoomWithoutAScreen = 960;

} // namespace

QString toQtLabel(const String& title)
{
    return toQt(title).replace('&', "&&").replace('\t', ' ');
}

// Qt makes a menu as wide as its longest title, past the edges of the screen, and shows none at all once it is wider
// than a window can be. Half a screen still leaves room for the key and for the menu that the item belongs to.
QString toQtMenuLabel(const String& title, const QWidget& menu)
{
    const QScreen* screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() / 2 : kRoomWithoutAScreen;
    // No letter is narrower than a point, so what lies past that many never shows, and is not measured.
    const QString text = toQt(title).left(room + 1).replace('\t', ' ');
    return QFontMetrics(menu.font()).elidedText(text, Qt::ElideRight, room).replace('&', "&&");
}

QKeySequence toQKeySequence(KeyEquivalent key)
{
    key = key.normalized();
    return QKeyCombination(toQtModifiers(key.modifiers), toQtKey(key.character));
}

MenuWidget::MenuWidget(std::shared_ptr<Menu> menu, ChoiceHandler onChoice, QWidget* parent)
    : QMenu(parent)
    , mMenu(std::move(menu))
    , mOnChoice(std::move(onChoice))
{
}

void MenuWidget::fill()
{
    mMenu->prepareToOpen();
    removeItems(*this);
    for (const auto& item : mMenu->itemArray())
        addItem(*this, item, mOnChoice);
}

QAction* MenuWidget::addItem(QWidget& parent, const std::shared_ptr<MenuItem>& item, const ChoiceHandler& onChoice)
{
    QAction* action = nullptr;
    QString label = toQtMenuLabel(item->title(), parent);
    if (item->submenu()) {
        auto* submenu = new MenuWidget(item->submenu(), onChoice, &parent);
        connect(submenu, &QMenu::aboutToShow, submenu,
            [submenu] { callGuarded(kSubject, [submenu] { submenu->fill(); }); });
        action = submenu->menuAction();
    } else {
        action = new QAction(&parent);
        connect(
            action, &QAction::triggered, action, [item, onChoice] { callGuarded(kSubject, [&] { onChoice(item); }); });
        // The key is only shown. As a real shortcut it would fire before the views had been offered it.
        if (item->keyEquivalent())
            label += '\t' + toQKeySequence(item->keyEquivalent()).toString(QKeySequence::NativeText);
    }
    action->setText(label);
    action->setSeparator(item->isSeparatorItem());
    action->setEnabled(item->isEnabled());
    action->setCheckable(item->state() != ControlState::Off);
    action->setChecked(item->state() != ControlState::Off);
    parent.addAction(action);
    return action;
}

void MenuWidget::removeItems(QWidget& parent)
{
    for (QAction* action : parent.actions()) {
        parent.removeAction(action);
        if (QMenu* submenu = action->menu())
            submenu->deleteLater();
        else
            action->deleteLater();
    }
}

std::shared_ptr<MenuItem> Menu::track(Point screenLocation, const Presentation& presentation)
{
    qtApplication();
    Application::shared().cancelMouseTracking();

    std::shared_ptr<MenuItem> chosen;
    MenuWidget widget(shared_from_this(), [&chosen](const auto& item) { chosen = item; });
    if (presentation.font)
        widget.setFont(toQFont(*presentation.font));
    widget.setMinimumWidth(static_cast<int>(presentation.minimumWidth));
    widget.fill();
    if (widget.isEmpty())
        return nullptr;

    if (QAction* checked = widget.actions().value(indexOfItem(presentation.checkedItem))) {
        checked->setCheckable(true);
        checked->setChecked(true);
        widget.setActiveAction(checked);
    }
    widget.exec(
        toQtScreen(screenLocation).toPoint(), widget.actions().value(indexOfItem(presentation.positioningItem)));
    return chosen;
}

} // namespace Tavon::Ardenix::Platform
