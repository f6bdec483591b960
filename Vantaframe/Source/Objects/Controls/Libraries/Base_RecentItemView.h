// A strip of the library items that the host lists as recently used, under a header with the caption. Choosing an item
// tells the host which one it was and leaves the list as it is; an item can also be dragged out of the application.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ILibraryItem.h"
#include "DataBinding/Client/ListDataSource.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

namespace Tavon::Ardenix::Framework {

class RecentItemView : public Object {
public:
    using List = DataBinding::ListDataSource<DataBinding::ILibraryItem*>;

    // The colours where the traits give none, as pixels 0x..RRGGBB.
    static constexpr unsigned int DefaultRecentItemTextColor = 0x000000;
    static constexpr unsigned int DefaultRecentItemHeaderStartColor = 0x919396;
    static constexpr unsigned int DefaultRecentItemHeaderEndColor = 0x5A5B5D;

    explicit RecentItemView(IFrameworkObject* parent);
    ~RecentItemView() override;

    void postCreate() override;
    void onCaptionChanged(const DataBinding::IDataSource* source) override;
    bool needsRectValidation() const override { return false; }

    /// The user dropped the item outside the application, at a point of the screen.
    virtual void dragItem(const std::wstring& itemId, double x, double y);

    /// Null unless the source is a list of library items. Every item is shown, and positions are list indexes.
    List* getItems() const;
    void onPropertyChanged(const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments);
    /// The user chose the item at the index. The list's own selection is not written.
    void notifySelectionChanged(int index, bool);
    /// Empty without such an item.
    std::wstring getLibraryItemUniqueId(int index) const;

    // In the direct form.
    unsigned int textColor() const { return mTextColor.getValue(); }
    unsigned int headerColorStart() const { return mHeaderColorStart.getValue(); }
    unsigned int headerColorEnd() const { return mHeaderColorEnd.getValue(); }

protected:
    /// Shows every item of getItems() again, in list order.
    virtual void updateItemsList() = 0;
    /// Shows the caption in the header.
    virtual void updateCaption() = 0;

private:
    DataBinding::ILibraryItem* itemAt(int index) const;

    ColorAttribute mTextColor{
        "text-color", traitColor(*this, Trait::ForegroundColor, DefaultRecentItemTextColor), this};
    ColorAttribute mHeaderColorStart{"header-color-start",
        traitColor(*this, Trait::RecentItemsViewHeaderColorStart, DefaultRecentItemHeaderStartColor), this};
    ColorAttribute mHeaderColorEnd{"header-color-end",
        traitColor(*this, Trait::RecentItemsViewHeaderColorEnd, DefaultRecentItemHeaderEndColor), this};

    DataBinding::EventHandler<RecentItemView> mPropertyHandler{this, &RecentItemView::onPropertyChanged};
    DataBinding::ReflectBinding<RecentItemView> mCaptionBinding;
    bool mIsSubscribed = false;
};

} // namespace Tavon::Ardenix::Framework
