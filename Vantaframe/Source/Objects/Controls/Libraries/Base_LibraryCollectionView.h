// Several of the host's content libraries at once: one library view for each library that the host's list shows, in
// list order. The collection makes the library views itself, owns them, and hands them its settings; they are not its
// children in the object tree, so messages, flow, showing and hiding do not reach them.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ILibrary.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ScrollerTheming.h"

namespace Tavon::Ardenix::Framework {

class LibraryView;

class LibraryCollectionView : public ScrollerTheming {
public:
    using List = DataBinding::ListDataSource<DataBinding::ILibrary*>;

    explicit LibraryCollectionView(IFrameworkObject* parent);
    ~LibraryCollectionView() override;

    void initializeAttributes(AttributeMap& attributes) override;
    void postCreate() override;
    void enable() override;
    void disable() override;
    void initialize() override {}

    /// Null unless the source is a list of libraries.
    List* getItemsList() const;
    /// One for each library shown, in list order.
    const std::vector<LibraryView*>& libraryViews() const { return mLibraryViews; }

    void onPropertyChanged(const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments);
    /// The user chose the library at that position among those shown; it becomes the list's selection.
    void notifySelectionChanged(int position);
    /// The position among those shown of the list's selected library; -1 when it is hidden or there is none.
    int selectedPosition() const;

    // For the host. Each reaches the library views that there are now, and those made later.
    void setReadOnly(const bool& value) { setForAll("read-only", mReadOnly, value); }
    void setSupportsCopy(const bool& value) { setForAll("allow-copy", mAllowCopy, value); }
    void setSupportsCustomPalettes(const bool& value) { setForAll("custom-palettes", mCustomPalettes, value); }

    /// In the direct form.
    unsigned int background() const { return mBackground.getValue(); }

protected:
    /// Shows one row for each of libraryViews(), in order.
    virtual void updateItemsList() {}
    /// Shows selectedPosition() as the chosen row.
    virtual void updateSelection() {}

private:
    void rebuildLibraryViews();
    void deleteLibraryViews();
    LibraryView* makeLibraryView(DataBinding::ILibrary& library);
    void setForAll(const char* name, DataBinding::Attribute<bool>& attribute, bool value);

    DataBinding::Attribute<bool> mMultiSelect{"multi-select", true, this};
    DataBinding::Attribute<bool> mForceReselect{"force-reselect", false, this};
    DataBinding::Attribute<bool> mReadOnly{"read-only", true, this};
    DataBinding::Attribute<bool> mAllowCopy{"allow-copy", true, this};
    DataBinding::Attribute<bool> mCustomPalettes{"custom-palettes", true, this};
    ColorAttribute mBackground{"background", traitColor(*this, Trait::LibraryBackground, 0xEDEDED), this};

    DataBinding::EventHandler<LibraryCollectionView> mPropertyHandler{this, &LibraryCollectionView::onPropertyChanged};
    std::vector<LibraryView*> mLibraryViews;
    /// The list index of each library view's library.
    std::vector<std::size_t> mListIndexes;
    std::string mOverrideSelectionChanged;
    bool mIsSubscribed = false;
};

} // namespace Tavon::Ardenix::Framework
