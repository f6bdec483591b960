/*
 * Wrappers and a name go in, and the index of the chosen item comes out. Content passes through
 * the array controller, which loadView binds to the panel's grid, while the name decides whether
 * the header shows and how much height the grid gets. The selection observer, set in the
 * constructor before there is a panel, brings a choice back and hands it to the adapter. Methods
 * that touch the panel reach it through view(), which builds it on first use.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Libraries/RecentItemViewController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_RecentItemView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemCells.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemView.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr Size kIconSize{36, 36};
constexpr double kRowHeight = 32;

} // namespace

RecentItemViewController::RecentItemViewController(Framework::Object* object)
    : ControllerOf(object)
    , mNameViewItem(std::make_shared<TARecentItemNameViewItem>())
    , mIconViewItem(std::make_shared<TARecentItemIconViewItem>())
{
    mSelectionObserver = mLibraryContentArrayController.observeSelection([this] { arrangedSelectionChanged(); });
}

TARecentItemView& RecentItemViewController::recentItemView()
{
    // The cast holds because loadView gives setView nothing but a TARecentItemView.
    return static_cast<TARecentItemView&>(*view());
}

void RecentItemViewController::loadView()
{
    const auto panel = std::make_shared<TARecentItemView>(Rect{0, 0, 100, 100});
    // The view is set before displayAsList and libraryNameChanged run, since both fetch the panel
    // through view() and need it in place.
    setView(panel);
    mContentBinding = bindContent(panel->collectionView(), mLibraryContentArrayController);
    mFrameObserver = panel->observeFrame([this] { libraryNameChanged(); });
    displayAsList(false);
    libraryNameChanged();
}

void RecentItemViewController::setLibraryContent(Content content)
{
    mLibraryContent = std::move(content);
    // Asking for the view runs loadView if it has not run yet, so the grid is bound before the
    // content arrives.
    view();
    mLibraryContentArrayController.setContent(mLibraryContent);
}

void RecentItemViewController::setLibraryName(const String& name)
{
    mLibraryName = name;
    libraryNameChanged();
}

void RecentItemViewController::libraryNameChanged()
{
    TARecentItemView& panel = recentItemView();
    const bool showsName = !mLibraryName.isEmpty();
    panel.titleView().setTitle(mLibraryName);
    panel.titleView().setHidden(!showsName);

    // The panel is not flipped: the header lies along its top, and the grid takes the rest.
    const Rect bounds{{}, panel.bounds().size};
    // In a panel 150 high with a header of height h, a name puts the header at y = 150 - h and
    // leaves the grid 150 - h. Without a name the grid gets all 150, including the hidden header's
    // place.
    const double headerHeight = showsName ? TARecentItemHeaderView::kHeight : 0;
    panel.titleView().setFrame(
        {0, bounds.height() - TARecentItemHeaderView::kHeight, bounds.width(), TARecentItemHeaderView::kHeight});
    panel.gridView().setFrame({0, 0, bounds.width(), bounds.height() - headerHeight});
    CollectionView& grid = panel.collectionView();
    // This comes after the grid view has its new frame, because contentSize depends on it. Only
    // the width follows the panel; the height stays as the grid has it.
    grid.setFrameSize({panel.gridView().contentSize().width, grid.frame().height()});
}

void RecentItemViewController::setSelectionIndexes(std::set<int> indexes)
{
    recentItemView().collectionView().setSelectionIndexes(std::move(indexes));
}

void RecentItemViewController::setAllowsMultipleSelection(bool allows)
{
    recentItemView().collectionView().setAllowsMultipleSelection(allows);
}

void RecentItemViewController::setHeaderBackgroundColorsStart(unsigned int start, unsigned int end)
{
    recentItemView().setHeaderBackgroundColorStart(start);
    recentItemView().setHeaderBackgroundColorEnd(end);
}

void RecentItemViewController::displayAsList(bool list)
{
    TARecentItemView& panel = recentItemView();
    CollectionView& grid = panel.collectionView();
    grid.setMaxNumberOfColumns(list ? 1 : 0);
    const Size size = list ? Size(0, kRowHeight) : kIconSize;
    // Equal maximum and minimum fix the size, so icons stay 36 by 36 however wide the panel is.
    grid.setMaxItemSize(size);
    grid.setMinItemSize(size);
    panel.setLibraryPrototype(list ? mNameViewItem : mIconViewItem);
}

void RecentItemViewController::arrangedSelectionChanged()
{
    // The model tells the host, which may rebuild the list or end the control.
    if (const int index = mLibraryContentArrayController.selectionIndex(); index != -1) {
        // The adapter is null once detached. Nothing of this object is used after the call, as it
        // may be gone by then.
        if (auto* model = adapter())
            model->notifySelectionChanged(index, true);
    }
}

} // namespace Tavon::Ardenix
