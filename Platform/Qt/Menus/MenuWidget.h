// The QMenu that shows a Menu. It is filled each time it opens, so that it costs nothing while it is closed.
#pragma once

#include "Platform/Views/Menus/Menu.h"

#include <QKeySequence>
#include <QMenu>

namespace Tavon::Ardenix::Platform {

/// A title in which Qt finds neither a mnemonic nor a shortcut.
QString toQtLabel(const String& title);
/// The same, cut with an ellipsis where it is too long for a screen to show in the menu.
QString toQtMenuLabel(const String& title, const QWidget& menu);
QKeySequence toQKeySequence(KeyEquivalent key);

class MenuWidget final : public QMenu {
public:
    /// Is told of the item that was chosen here or in a submenu.
    using ChoiceHandler = std::function<void(const std::shared_ptr<MenuItem>&)>;

    MenuWidget(std::shared_ptr<Menu> menu, ChoiceHandler onChoice, QWidget* parent = nullptr);

    /// Brings the menu up to date and makes an action for each of its items, in their order.
    void fill();

    /// Adds the action for one item to a menu or a menu bar, which owns it.
    static QAction* addItem(QWidget& parent, const std::shared_ptr<MenuItem>& item, const ChoiceHandler& onChoice);
    /// Takes away what addItem() has added. It is safe while one of the actions is being triggered.
    static void removeItems(QWidget& parent);

private:
    std::shared_ptr<Menu> mMenu;
    ChoiceHandler mOnChoice;
};

} // namespace Tavon::Ardenix::Platform
