// A view of one content library of the host: brushes, papers, patterns and the like, as icons or as a list. The model
// keeps the binding to the host's list of items, turns the rows that the view shows (visible items only) into indexes
// of that list, writes the user's selection back to the host, asks the host to move and copy items, and fires the
// view's events. Drawing, the mouse and drag and drop are its adapter's.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/IDataListener.h"
#include "DataBinding/Client/ILibraryItem.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ScrollerTheming.h"

namespace Tavon::Ardenix::Framework {

/// The library background of the brush libraries when no trait gives one; transparent in the direct form.
inline constexpr unsigned int DefaultLibraryViewColor = 0xFFEDEDED;

/// The item under the mouse, for the length of the hover event.
class LibraryItemPreviewEventArgs : public DataBinding::IEventArguments {
public:
    explicit LibraryItemPreviewEventArgs(std::wstring itemId)
        : mItemId(std::move(itemId))
    {
    }

    const std::wstring& itemId() const { return mItemId; }

private:
    std::wstring mItemId;
};

class LibraryView : public virtual Object, public DataBinding::IEventSender, public ScrollerTheming {
public:
    using Items = DataBinding::ListDataSource<DataBinding::ILibraryItem*>;
    using DisplayParams = DataBinding::LibraryDisplayMode::DisplayParams;

    explicit LibraryView(IFrameworkObject* parent);
    ~LibraryView() override;

    void initializeAttributes(AttributeMap& attributes) override;
    void postCreate() override;

    /// Shows the visible items of getItems() anew.
    virtual void updateItemsList() = 0;
    /// Shows getSelectedIndex(true) as the selected row.
    virtual void updateSelection() = 0;
    /// Shows no selected row.
    virtual void removeSelection() = 0;
    virtual void setDisplayParams(DisplayParams params) = 0;
    /// Gives the menu to every item shown.
    virtual void setParentContextMenu(Menu*) {}

    virtual std::wstring getLibraryName() const;
    virtual void setLibraryName(const std::wstring& name);
    virtual std::wstring getLibraryType() const;
    virtual void setLibraryType(const std::wstring& type);
    std::wstring getAuxAcceptsDropFrom() const { return mAuxAcceptsDropFrom.getValue(); }
    virtual void setForceReselect(bool force);
    bool shouldForceReselect() const { return mForceReselect.getValue(); }

    /// The view's own traits, not its parent's.
    Utility::IDrawingTraits* getTraits() const override { return const_cast<LibraryView*>(this); }

    /// Null when the view's source is no list of library items.
    Items* getItems() const;
    Items* GetItems() const { return getItems(); }
    /// Listens to another list, or to none. Draws nothing by itself.
    void setItems(Items* items);

    // A row counts the visible items only; -1 is none.

    /// The user chose the row, or -1. Writes the selection to the host, which may delete the view.
    void notifySelectionChanged(int row, bool mapVisibleRow, bool fireEvent);
    /// The user chose aloud the row that a right click had selected without the selection event: the responder hears
    /// of the choice, and the host's selection, written already, stays as it is.
    void notifyQuietSelectionChosen(int row);
    /// The selected index, or with `visibleRow` its row; -1 when none, or when the selected item is hidden.
    int getSelectedIndex(bool visibleRow) const;
    /// Empty when there is no such item.
    std::wstring getLibraryItemUniqueId(int row, bool mapVisibleRow) const;
    void notifyDoubleClick(int row, bool mapVisibleRow);
    bool notifyCommandClick(int row, bool mapVisibleRow);

    // The host decides; true when it moved or copied.
    bool moveLibraryItem(std::wstring itemId, std::wstring targetId);
    bool copyLibraryItem(std::wstring itemId, std::wstring targetId);
    bool brushVariantCanBeMovedToCategory(std::wstring variantId, std::wstring categoryId);
    bool moveBrushVariant(std::wstring variantId, std::wstring categoryId);
    bool copyBrushVariant(std::wstring variantId, std::wstring categoryId);

    /// The item was dropped outside all libraries, at a point of the screen in whole pixels from its top left.
    virtual void dragOutItem(const std::wstring& itemId, double x, double y);
    virtual void onItemHover(const std::wstring& itemId);
    virtual DataBinding::EventClick& hoverEvent() { return mHoverEvent; }
    bool isHoverFeedbackEnabled() const;

    /// Tells the host's responder of that name, if it has one.
    void FireEvent(const std::string& name, const DataBinding::IEventArguments* arguments);
    void onPropertyChanged(const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments);
    void onLibraryDisplayModeChanged(const DataBinding::IDataSource* source);

    // The theme: the colours that every library has, then those of the library's kind.
    void ReinitializeThemingDataSources();
    void InitializeTheming();

    // What the adapter reads.
    bool isMultiSelect() const { return mMultiSelect.getValue(); }
    bool isScrollable() const { return mScrollable.getValue(); }
    bool isReadOnly() const { return mReadOnly.getValue(); }
    bool isCopyAllowed() const { return mAllowCopy.getValue(); }
    bool areCustomPalettesEnabled() const { return mCustomPalettes.getValue(); }
    DisplayParams getDisplayParams() const { return mDisplayMode.getValue(); }

    /// The colours in the direct form.
    struct Colors {
        unsigned int itemBorderStart, itemBorderEnd, itemHighlightStart, itemHighlightEnd;
        unsigned int listBorderStart, listBorderEnd, listHighlightStart, listHighlightEnd;
        unsigned int background, listItemsBackground, text, selectedText, headerStart, headerEnd;
    };
    Colors colors() const;
    float getSelectedItemThickness() const { return mSelectedItemThickness.getValue(); }

private:
    /// Follows the host's selection when the host keeps it as an item's id.
    class SelectionOverrideListener : public DataBinding::IDataListener {
    public:
        explicit SelectionOverrideListener(LibraryView* view)
            : mView(view)
        {
        }

        void onSourceChanged(const DataBinding::IDataSource* source) override;
        /// A source that the host destroys lets the listener go, and the view forgets it.
        void setDataSource(DataBinding::IDataSource* source) override;

    private:
        LibraryView* mView;
    };

    using Text = DataBinding::Attribute<std::wstring>;
    using Flag = DataBinding::Attribute<bool>;
    using Color = DataBinding::Attribute<unsigned int>;

    void subscribe();
    void unsubscribe();

    DataBinding::EventHandler<LibraryView> mPropertyHandler{this, &LibraryView::onPropertyChanged};
    /// Whether mPropertyHandler is subscribed to getItems(). The list is the view's source too, so that a list that is
    /// destroyed is forgotten rather than unsubscribed from.
    bool mSubscribed = false;

    Text mLibraryName{"library-name", {}, this};
    Text mLibraryType{"library-type", {}, this};
    Text mAuxAcceptsDropFrom{"aux-accepts-drop-from", {}, this};
    Flag mMultiSelect{"multi-select", true, this};
    Flag mScrollable{"scrollable", false, this};
    DataBinding::Attribute<DisplayParams, LibraryView> mDisplayMode{"display-mode",
        {.mode = DataBinding::LibraryDisplayMode::MediumIcons}, this, this, &LibraryView::onLibraryDisplayModeChanged};
    DataBinding::Attribute<std::string> mOnHover{"onHover", {}, this};
    Flag mForceReselect{"force-reselect", false, this};
    Flag mReadOnly{"read-only", false, this};
    Flag mAllowCopy{"allow-copy", true, this};
    Flag mCustomPalettes{"custom-palettes", true, this};
    DataBinding::EventClick mHoverEvent;
    DataBinding::TypedDataSource<std::wstring>* mSelectionOverrideSource = nullptr;
    DataBinding::Attribute<std::string> mOnUserLeftClicked{"on-user-left-clicked-something", {}, this};
    Color mItemBorderStart{"selected-item-border-start-color", 0x00B8EA4C, this};
    Color mItemBorderEnd{"selected-item-border-end-color", 0x00B8EA4C, this};
    Color mItemHighlightStart{"selected-item-highlight-start-color", 0x00E3F7B7, this};
    Color mItemHighlightEnd{"selected-item-highlight-end-color", 0x00B8EA4C, this};
    Color mListBorderStart{"selected-listview-item-border-start-color", 0x00B8EA4C, this};
    Color mListBorderEnd{"selected-listview-item-border-end-color", 0x00B8EA4C, this};
    Color mListHighlightStart{"selected-listview-item-highlight-start-color", 0x00E3F7B7, this};
    Color mListHighlightEnd{"selected-listview-item-highlight-end-color", 0x00B8EA4C, this};
    Color mBackground{"background", 0xFFEDEDED, this};
    Color mListItemsBackground{"selected-listview-item-background", 0xFFEDEDED, this};
    DataBinding::Attribute<float> mSelectedItemThickness{"selected-item-thickness", 0.0f, this};
    Color mTextColor{"text-color", 0x00000000, this};
    Color mSelectedTextColor{"selected-text-color", 0x00000000, this};
    Color mHeaderStart{"library-header-start-color", 0x00919396, this};
    Color mHeaderEnd{"library-header-end-color", 0x005A5B5D, this};
    SelectionOverrideListener mSelectionOverrideListener{this};
};

} // namespace Tavon::Ardenix::Framework
