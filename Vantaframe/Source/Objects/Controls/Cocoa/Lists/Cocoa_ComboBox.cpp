#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ComboBox.h"

#include "DataBinding/Client/SharedLists.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<ComboBox> sCreator{"combo"};

Platform::String titleOf(const std::wstring& text)
{
    return stringWithWString(_AppServices()->stringTable()->getString(text, '|'));
}

std::shared_ptr<Platform::MenuItem> menuItemFor(const std::wstring& text)
{
    if (text == L"-")
        return Platform::MenuItem::separatorItem();
    return std::make_shared<Platform::MenuItem>(titleOf(text));
}

/// The menus of items that combo boxes show, one for all that list the same items in the same states. A pop-up button
/// only reads its menu and keeps its selection itself, so they can share it.
class SharedMenus {
public:
    static std::shared_ptr<Platform::Menu> menuFor(
        const std::shared_ptr<const TextList>& items, const std::vector<bool>& enabled)
    {
        static SharedMenus menus;
        return menus.find(items, enabled);
    }

private:
    struct Entry {
        std::weak_ptr<const TextList> items;
        std::vector<bool> enabled;
        std::weak_ptr<Platform::Menu> menu;
        /// Whether an item names a text of the string table, whose text may change while the menu lasts.
        bool namesTexts = false;
    };

    std::shared_ptr<Platform::Menu> find(const std::shared_ptr<const TextList>& items, const std::vector<bool>& enabled)
    {
        // Items beyond the end of the states keep the state that a new item has.
        const std::vector<bool> states(enabled.begin(), enabled.begin() + std::min(enabled.size(), items->size()));
        sweep();
        for (auto [entry, end] = mEntries.equal_range(items.get()); entry != end; ++entry) {
            auto menu = entry->second.menu.lock();
            // Else each of the many combo boxes of a long list would read all of its items again.
            if (menu && entry->second.items.lock() == items && entry->second.enabled == states
                && (!entry->second.namesTexts || titlesHold(*items, *menu)))
                return menu;
        }
        auto menu = make(*items, states);
        DataBinding::noteTextsRead(items->size());
        const bool namesTexts =
            std::ranges::any_of(*items, [](const std::wstring& item) { return item.find(L'|') != std::wstring::npos; });
        mEntries.emplace(items.get(), Entry{items, states, menu, namesTexts});
        return menu;
    }

    static std::shared_ptr<Platform::Menu> make(const TextList& items, const std::vector<bool>& states)
    {
        auto menu = std::make_shared<Platform::Menu>();
        for (std::size_t index = 0; index < items.size(); ++index) {
            auto item = menuItemFor(items[index]);
            if (index < states.size())
                item->setEnabled(states[index]);
            menu->addItem(std::move(item));
        }
        return menu;
    }

    /// The texts that the string table gives may have changed since the menu was made.
    static bool titlesHold(const TextList& items, const Platform::Menu& menu)
    {
        DataBinding::noteTextsRead(items.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            const auto& item = *menu.itemAtIndex(static_cast<int>(index));
            if (items[index].find(L'|') != std::wstring::npos && !item.isSeparatorItem()
                && item.title() != titleOf(items[index]))
                return false;
        }
        return true;
    }

    /// Drops the menus that no combo box shows any longer whenever the table has doubled.
    void sweep()
    {
        if (mEntries.size() < mSweepAt)
            return;
        std::erase_if(mEntries, [](const auto& entry) { return entry.second.menu.expired(); });
        mSweepAt = std::max<std::size_t>(kFirstSweep, 2 * mEntries.size());
    }

    static constexpr std::size_t kFirstSweep = 64;

    std::unordered_multimap<const TextList*, Entry> mEntries;
    std::size_t mSweepAt = kFirstSweep;
};

} // namespace

ComboBox::ComboBox(IFrameworkObject* parent)
    : Object(parent)
    , CallAdapter(true, parent, false)
{
}

void ComboBox::initializeControl()
{
    mView->setAutoenablesItems(false);
    if (mAppearance.getValue() == "black")
        mView->setAppearance(Platform::Appearance::VibrantDark);
}

void ComboBox::fillCombo()
{
    if (!mView)
        return;
    mView->setItemMenu(SharedMenus::menuFor(sharedItems(), mItemEnabled));
}

void ComboBox::setSelectedItem(short index)
{
    if (mView)
        mView->selectItemAtIndex(index);
}

short ComboBox::getSelectedItem()
{
    return static_cast<short>(mView ? mView->indexOfSelectedItem() : -1);
}

Utility::Size ComboBox::measureCaption()
{
    const Platform::Size text = Ardenix::measureCaption(stringWithWString(getCaption()), getControlSize());
    return {static_cast<int>(text.width), std::max(getDefaultHeight(), static_cast<int>(text.height))};
}

} // namespace Tavon::Ardenix::Framework::Cocoa
