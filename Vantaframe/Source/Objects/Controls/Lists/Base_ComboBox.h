// A drop-down list of texts. It shows the choice that its data source holds, and writes the user's back in the form
// that the source expects: an index, a key, a text, or a value that the formatter parses.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemsText.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ScrollerTheming.h"
#include "Vantaframe/Source/Objects/Controls/Lists/SharedTexts.h"
#include "Vantaframe/Source/Objects/Utility/FormatterObject.h"

namespace Tavon::Ardenix::Framework {

class ComboBox : public FormatterObject, public ScrollerTheming {
public:
    /// The most items that a combo box reads from its "items" or a list file: a menu of more takes longer to open than
    /// anybody would wait, long before the index of a 16-bit source could no longer name them. The host's sources
    /// and string tables give what they hold.
    static constexpr std::size_t kMostItems = 10'000;

    explicit ComboBox(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void postCreate() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    Utility::IDrawingTraits* getTraits() const override { return const_cast<ComboBox*>(this); }

    /// Rebuilds the view's items. A "-" is a separator, and takes up an index like any other item.
    virtual void fillCombo() = 0;
    /// An index that the items do not reach selects nothing, which reads back as -1.
    virtual void setSelectedItem(short index) = 0;
    virtual short getSelectedItem() = 0;

    // These three apply the extern, which may delete the combo box.
    virtual void setSelectedItemNotifyExtern(const std::wstring& text);
    virtual void setSelectedItemNotifyExtern(short index);
    /// The user has chosen an item.
    void notifySelectionChanged(short index);

    virtual void onPropertyChanged(const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments);
    virtual std::wstring getSelectedLabel();

protected:
    const TextList& items() const { return *mItems; }
    /// The list that items() gives, which other combo boxes that list the same texts share.
    const std::shared_ptr<const TextList>& sharedItems() const { return mItems; }

    /// Items beyond its end are enabled.
    std::vector<bool> mItemEnabled;
    DataBinding::Attribute<std::string> mAppearance{
        "combobox-appearance", getApplicationDeafultsValue(Trait::ComboboxAppearance, "white"), this};

private:
    /// Keeps the items in step with a source that holds a list of texts.
    class DynamicEntriesListener : public DataBinding::IDataListener {
    public:
        explicit DynamicEntriesListener(ComboBox& owner)
            : mOwner(owner)
        {
        }

        void onSourceChanged(const DataBinding::IDataSource* source) override;

    private:
        ComboBox& mOwner;
    };

    void readItems(const ItemsText& items);
    /// Of the `count` items read, keeps kMostItems and tells of the rest, which `from` says where they come from.
    void keepTheFirstItems(TextList& texts, TextList& keys, std::size_t count, const std::string& from);
    /// Keeps the items that a file gives; those of the user's files within what they may hold together.
    void holdItemsOfFile(TextList texts, TextList keys);
    void appendItemsOf(const DataBinding::IListDataSource& list);
    void writeChoice(short index);
    DataBinding::IListDataSource* listSource() const;

    std::shared_ptr<const TextList> mItems;
    /// Only a list file has keys.
    std::shared_ptr<const TextList> mKeys;
    /// The list file that the items came from, as it was read: the other combo boxes that name it take it from here.
    std::shared_ptr<const void> mListFile;
    std::string mItemsSourceName;
    DataBinding::EventHandler<ComboBox> mListEventHandler{this, &ComboBox::onPropertyChanged};
    DynamicEntriesListener mDynamicEntriesListener{*this};
    /// Followed, and never written. Null unless the element names one.
    std::unique_ptr<DataBinding::Attribute<short, ComboBox>> mLegacyDataSource;

    // Accepted, and not drawn: the button has the system's look. UI files spell two of these names "incative".
    ColorAttribute mActiveStart{
        "background-active-start-color", traitColor(*this, Trait::ComboboxActiveBackgroundColorStart, 0xF0F0F0), this};
    ColorAttribute mActiveEnd{
        "background-active-end-color", traitColor(*this, Trait::ComboboxActiveBackgroundColorEnd, 0xE5E5E5), this};
    ColorAttribute mInactiveStart{"background-inactive-start-color",
        traitColor(*this, Trait::ComboboxInactiveBackgroundColorStart, 0xF0F0F0), this};
    ColorAttribute mInactiveEnd{
        "background-incative-end-color", traitColor(*this, Trait::ComboboxInactiveBackgroundColorEnd, 0xF0F0F0), this};
    ColorAttribute mActiveText{"active-text-color", traitColor(*this, Trait::ComboboxActiveTextColor, 0x000000), this};
    ColorAttribute mInactiveText{
        "incative-text-color", traitColor(*this, Trait::ComboboxInactiveTextColor, 0x919396), this};
    ColorAttribute mForeground{"foreground-color", traitColor(*this, Trait::ComboboxForegroundColor, 0xFFFFFF), this};
    ColorAttribute mMouseOverBackground{
        "mouse-over-background-color", traitColor(*this, Trait::ComboboxMouseOverBackgroundColor, 0xF0F0F0), this};
    ColorAttribute mPressedBackground{
        "pressed-background-color", traitColor(*this, Trait::ComboboxPressedBackgroundColor, 0xF0F0F0), this};
    ColorAttribute mItemUnfocused{"itemsview-selected-no-focus-color",
        traitColor(*this, Trait::ComboboxItemsviewSelectedNoFocusColor, 0x3DDADADA), this};
    ColorAttribute mItemHover{
        "itemsview-hover-focus-color", traitColor(*this, Trait::ComboboxItemsviewHoverFocusColor, 0x5426A0DA), this};
    ColorAttribute mItemUnfocusedBorder{"itemsview-selected-no-focus-border-color",
        traitColor(*this, Trait::ComboboxItemsviewSelectedNoFocusBorderColor, 0xDADADA), this};
    ColorAttribute mItemSelectedBorder{"itemsview-selected-border-color",
        traitColor(*this, Trait::ComboboxItemsviewSelectedBorderColor, 0x26A0DA), this};
    ColorAttribute mItemSelectedHoverBorder{"itemsview-selected-hover-border-color",
        traitColor(*this, Trait::ComboboxItemsviewSelectedHoverBorderColor, 0x006CD9), this};
    ColorAttribute mItemHoverBorder{
        "itemsview-hover-border-color", traitColor(*this, Trait::ComboboxItemsviewHoverBorderColor, 0x26A0DA), this};
    ColorAttribute mActiveArrow{
        "active-arrow-color", traitColor(*this, Trait::ComboboxActiveArrowColor, 0x606060), this};
    ColorAttribute mInactiveArrow{
        "inactive-arrow-color", traitColor(*this, Trait::ComboboxInactiveArrowColor, 0xBFBFBF), this};
    ColorAttribute mMouseOverArrow{
        "mouse-over-arrow-color", traitColor(*this, Trait::ComboboxMouseOverArrowColor, 0x000000), this};
    ColorAttribute mSelectedArrow{
        "selected-arrow-color", traitColor(*this, Trait::ComboboxPressedArrowColor, 0x000000), this};
    ColorAttribute mActiveBorder{
        "active-border-color", traitColor(*this, Trait::ComboboxActiveBorderColor, 0xACACAC), this};
    ColorAttribute mInactiveBorder{
        "inactive-border-color", traitColor(*this, Trait::ComboboxInactiveBorderColor, 0xD9D9D9), this};
    ColorAttribute mMouseOverBorder{
        "mouse-over-border-color", traitColor(*this, Trait::ComboboxMouseOverBorderColor, 0x7EB4EA), this};
    ColorAttribute mSelectedBorder{
        "selected-border-color", traitColor(*this, Trait::ComboboxPressedBorderColor, 0x569DE5), this};
};

} // namespace Tavon::Ardenix::Framework
