#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ComboBox.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<ComboBox> sCreator{"combo"};

std::shared_ptr<Platform::MenuItem> menuItemFor(const std::wstring& text)
{
    if (text == L"-")
        return Platform::MenuItem::separatorItem();
    return std::make_shared<Platform::MenuItem>(stringWithWString(_AppServices()->stringTable()->getString(text, '|')));
}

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
    auto menu = std::make_shared<Platform::Menu>();
    for (std::size_t index = 0; index < mItems.size(); ++index) {
        auto item = menuItemFor(mItems[index]);
        if (index < mItemEnabled.size())
            item->setEnabled(mItemEnabled[index]);
        menu->addItem(std::move(item));
    }
    mView->setItemMenu(std::move(menu));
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
