// The controller of the recent items. It builds the panel with its two item prototypes, keeps the wrappers that the
// panel shows, and tells the model which item the user chose.
#pragma once

#include "Platform/Views/Tables/ArrayController.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"

namespace Tavon::Ardenix {

class TALibraryItem;
class TARecentItemView;
class TARecentItemViewItem;

namespace Framework::Cocoa {
class RecentItemView;
}

class RecentItemViewController : public Platform::ViewController,
                                 public ControllerOf<Framework::Cocoa::RecentItemView> {
public:
    using Content = std::vector<std::shared_ptr<TALibraryItem>>;

    explicit RecentItemViewController(Framework::Object* object);

    TARecentItemView& recentItemView();
    const std::shared_ptr<TARecentItemViewItem>& nameViewItem() const { return mNameViewItem; }
    const std::shared_ptr<TARecentItemViewItem>& iconViewItem() const { return mIconViewItem; }

    const Content& libraryContent() const { return mLibraryContent; }
    /// The panel shows the wrappers, none of them selected.
    void setLibraryContent(Content content);
    const Platform::String& libraryName() const { return mLibraryName; }
    /// An empty name hides the header.
    void setLibraryName(const Platform::String& name);

    void setSelectionIndexes(std::set<int> indexes);
    void setAllowsMultipleSelection(bool allows);
    /// Pixels 0x..RRGGBB.
    void setHeaderBackgroundColorsStart(unsigned int start, unsigned int end);
    /// A column of rows with names, or a grid of icons.
    void displayAsList(bool list);

protected:
    void loadView() override;

private:
    void libraryNameChanged();
    void arrangedSelectionChanged();

    std::shared_ptr<TARecentItemViewItem> mNameViewItem;
    std::shared_ptr<TARecentItemViewItem> mIconViewItem;
    Content mLibraryContent;
    Platform::ArrayController<TALibraryItem> mLibraryContentArrayController;
    Platform::String mLibraryName;
    Platform::Handle mContentBinding;
    Platform::Handle mSelectionObserver;
    Platform::Handle mFrameObserver;
};

} // namespace Tavon::Ardenix
