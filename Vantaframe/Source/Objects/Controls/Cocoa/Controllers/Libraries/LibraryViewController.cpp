/*
 * Stands between a library view and the host's library model. The items are kept in
 * mLibraryContentArrayController, which is bound to the view's grid and whose selection changes
 * are passed to the model. As the view's delegate, the controller also edits the rows, answers
 * what is allowed, and turns drops, hovers and drags out into calls on the model. The view is
 * built when first needed: libraryView() forces that, so setters use it before they touch mView
 * directly.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Libraries/LibraryViewController.h"

#include "Platform/Views/Tables/ArrayController+VantaframeAdditions.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

/// The icon size of stroke display, whose items are only this high.
constexpr double kStrokeIconSize = 189;
constexpr double kStrokeItemHeight = 52;
/// Around an icon, where the selection shows.
constexpr double kItemMargin = 4;

class IconViewItemPrototype final : public TALibraryItemPrototype {
public:
    std::shared_ptr<CollectionViewItem> makeItem() const override { return std::make_shared<TALibraryIconViewItem>(); }
};

// The static is made at the first call, so a prototype can be registered even while other files'
// static objects are being initialised, whatever their order.
LibraryViewController::Prototype& registeredNameViewItem()
{
    static LibraryViewController::Prototype sPrototype;
    return sPrototype;
}

} // namespace

// Has to run before the controllers it is meant for are built: each takes the prototype in its
// constructor and keeps that one.
void LibraryViewController::registerNameViewItem(Prototype prototype)
{
    registeredNameViewItem() = std::move(prototype);
}

LibraryViewController::LibraryViewController(Framework::Object* object)
    : ControllerOf(object)
    , mNameViewItem(registeredNameViewItem())
    , mIconViewItem(std::make_shared<IconViewItemPrototype>())
{
    // Until list display has an item of its own, it shows icons.
    if (!mNameViewItem)
        mNameViewItem = mIconViewItem;
}

LibraryViewController::~LibraryViewController() = default;

TALibraryView& LibraryViewController::libraryView()
{
    // Called for its effect: the first call runs loadView(), which sets mView.
    view();
    return *mView;
}

void LibraryViewController::loadView()
{
    mView = std::make_shared<TALibraryView>(Rect(0, 0, 100, 100));
    // shared_from_this() needs a shared_ptr that already owns the controller, so the view must not
    // be loaded from the constructor.
    mView->setDelegate(std::static_pointer_cast<LibraryViewController>(shared_from_this()));
    setView(mView);

    mContentBinding = bindContent(*mView->collectionView(), mLibraryContentArrayController);
    mSelectionObserver = mLibraryContentArrayController.observeSelection([this] { selectionIndexesChanged(); });
    // Applies a name that was set before the view existed, when setLibraryName() could only store
    // it.
    libraryNameChanged();
    mView->setFireEvent(true);
    mView->setLibraryPrototype(mNameViewItem);
}

void LibraryViewController::detach()
{
    // The model is let go first, so that a selection change caused by emptying the rows is not
    // reported to it.
    ControllerOf::detach();
    assignArray({});
}

void LibraryViewController::setLibraryName(const String& name)
{
    mLibraryName = name;
    if (mView)
        libraryNameChanged();
}

void LibraryViewController::libraryNameChanged()
{
    // The grid starts at the top of the library view's own bounds, wherever that view stands in its superview.
    const bool shown = !mLibraryName.isEmpty();
    TALibraryHeaderView& header = *mView->titleView();
    header.setHidden(!shown);
    header.setCaption(mLibraryName);
    Rect grid = mView->bounds();
    grid.origin = {};
    if (shown) {
        grid.origin.y += header.bounds().height();
        // With bounds 100 high and a header of 24, the grid starts at 24 and is 76 high. A header
        // taller than the view leaves a height of 0.
        grid.size.height = std::max(grid.size.height - header.bounds().height(), 0.0);
    }
    mView->collectionView()->setFrame(grid);
    mView->setNeedsLayout();
}

// Items are shared and may outlive their row, for instance during a drag, so the old ones are cut
// off from the library before they are replaced.
void LibraryViewController::assignArray(Content items)
{
    for (const auto& item : mLibraryContentArrayController.content())
        item->detachFromLibrary();
    mLibraryContentArrayController.setContent(std::move(items));
}

void LibraryViewController::setSelectionIndexes(const std::set<int>& indexes)
{
    libraryView().collectionView()->setSelectionIndexes(indexes);
}

void LibraryViewController::setAllowsMultipleSelection(bool allows)
{
    libraryView().collectionView()->setAllowsMultipleSelection(allows);
}

void LibraryViewController::setForceReselect(bool force)
{
    libraryView().setForceReselect(force);
}

bool LibraryViewController::isEnabled() const
{
    const auto* library = adapter();
    // The qualified name calls the base class's own version without virtual dispatch, so an
    // override in the library is not asked.
    return library && library->Framework::Object::isEnabled();
}

void LibraryViewController::setEnabled(bool enabled)
{
    libraryView().setEnabled(enabled);
}

void LibraryViewController::setDisplayStyle(bool list, bool displayAsStroke)
{
    // Stored before setIconSize() runs below, since the item size depends on the mode; that call
    // passes the present icon size again for this reason alone.
    mListMode = list;
    libraryView().collectionView()->setMaxNumberOfColumns(list ? 1 : 0);
    setIconSize(mIconSize);
    // List and stroke display share mNameViewItem, and this flag tells them apart. Plain icons use
    // mIconViewItem and leave the flag alone.
    if (list)
        mView->setDisplayAsList(true);
    else if (displayAsStroke)
        mView->setDisplayAsList(false);
    mView->setLibraryPrototype(list || displayAsStroke ? mNameViewItem : mIconViewItem);
}

void LibraryViewController::setIconSize(double size)
{
    mIconSize = size;
    // In icon display a size of 64 gives items of 68 by 68, and the stroke size 189 gives 193 by
    // 56. In list display a size of 20 gives a width of 0 and a height of 20, without margin.
    const double width = mListMode ? 0 : size + kItemMargin;
    const double height = (size == kStrokeIconSize ? kStrokeItemHeight : size) + (mListMode ? 0 : kItemMargin);
    mItemSize = {width, height};
    // The minimum and maximum are the same, which fixes the item size.
    libraryView().collectionView()->setMinItemSize(mItemSize);
    mView->collectionView()->setMaxItemSize(mItemSize);
    mView->postPrototypeDidChangeNotification();
}

// The stored type is what libraryViewAcceptDrop() looks for on the pasteboard; while it is empty,
// no drop of this kind is taken. Setting the same type again does not register it twice.
void LibraryViewController::setPrimaryLibraryType(const std::string& type)
{
    if (type == mPrimaryDraggingType)
        return;
    libraryView().registerPrimaryPasteboardType(type);
    mPrimaryDraggingType = type;
}

// Marks brush variants, which are dropped onto an item that serves as their category, whereas the
// primary type marks items to be placed among the others.
void LibraryViewController::setSecondaryLibraryType(const std::string& type)
{
    if (type == mSecondaryDraggingType)
        return;
    libraryView().registerSecondaryPasteboardType(type);
    mSecondaryDraggingType = type;
}

Color LibraryViewController::background() const
{
    const auto* library = adapter();
    return colorWithPixel(library ? library->colors().background : 0);
}

bool LibraryViewController::hoverEnabled() const
{
    const auto* library = adapter();
    return library && library->isHoverFeedbackEnabled();
}

bool LibraryViewController::customPalettesEnabled() const
{
    const auto* library = adapter();
    return library && library->areCustomPalettesEnabled();
}

bool LibraryViewController::isReadOnly() const
{
    const auto* library = adapter();
    return library && library->isReadOnly();
}

// Unlike hoverEnabled() or isReadOnly(), this answers true when there is no library.
bool LibraryViewController::allowCopy() const
{
    const auto* library = adapter();
    return !library || library->isCopyAllowed();
}

// The index counts the rows as they are arranged for display, not as they stand in the content.
void LibraryViewController::libraryViewInsertObject(TALibraryView&, std::shared_ptr<TALibraryItem> item, int index)
{
    mLibraryContentArrayController.insertObjectAtArrangedObjectIndex(std::move(item), index);
}

void LibraryViewController::libraryViewRemoveObjectAtIndex(TALibraryView&, int index)
{
    mLibraryContentArrayController.removeObjectAtArrangedObjectIndex(index);
}

std::shared_ptr<TALibraryItem> LibraryViewController::libraryViewObjectAtIndex(TALibraryView&, int index)
{
    return mLibraryContentArrayController.objectAtIndex(index);
}

void LibraryViewController::libraryViewMoveObjectAtIndex(TALibraryView&, int from, int to)
{
    moveObjectAtIndex(mLibraryContentArrayController, from, to);
}

bool LibraryViewController::secondaryDropIsValidFor(const String& variantId, const String& categoryId)
{
    auto* library = adapter();
    return library && library->brushVariantCanBeMovedToCategory(wstring(variantId), wstring(categoryId));
}

bool LibraryViewController::libraryViewAcceptDrop(
    TALibraryView&, const DraggingInfo& info, bool copy, int index, int insertionPoint)
{
    auto* library = adapter();
    if (!library)
        return false;
    // The library's calls below may end the control, so the controller keeps itself alive until it
    // returns.
    const auto retained = shared_from_this();
    // The primary type is tried first and wins when the pasteboard holds both.
    if (info.pasteboard.hasType(mPrimaryDraggingType) && !mPrimaryDraggingType.empty()) {
        const auto itemId = info.pasteboard.stringForType(mPrimaryDraggingType);
        if (!itemId)
            return false;
        // The host puts the item before the target: where the mark shows it after an item, the target is the next
        // one, and past the last item there is none.
        const int before = insertionPoint == TALibraryView::kInsertAfter ? index + 1 : index;
        // A mark after item 2 asks for the id at 3, a mark before it for the id at 2.
        const std::wstring target = library->getLibraryItemUniqueId(before, true);
        // A copy that allowCopy() refuses takes the second branch and is carried out as a move.
        return copy && allowCopy() ? library->copyLibraryItem(wstring(*itemId), target)
                                   : library->moveLibraryItem(wstring(*itemId), target);
    }
    if (info.pasteboard.hasType(mSecondaryDraggingType) && !mSecondaryDraggingType.empty()) {
        const auto variantId = info.pasteboard.stringForType(mSecondaryDraggingType);
        if (!variantId)
            return false;
        // The item dropped on is itself the target here, so insertionPoint plays no part.
        const std::wstring category = library->getLibraryItemUniqueId(index, true);
        if (copy)
            return library->copyBrushVariant(wstring(*variantId), category);

        // The variant that was selected in its own library stays selected there, at its place or the last.
        const auto source = std::dynamic_pointer_cast<TALibraryView>(info.source);
        // Both branches give a temporary, which the reference keeps alive, so this is a copy of
        // the selection. It and the drag index must be read before the move, which can change the
        // source's rows.
        const auto& selection = source ? source->collectionView()->selectionIndexes() : std::set<int>();
        const int selected = selection.empty() ? TALibraryView::NSNotFound : *selection.begin();
        const int dragged = source ? source->originalDragIndex() : TALibraryView::NSNotFound;
        const bool moved = library->moveBrushVariant(wstring(*variantId), category);
        if (source && selected != TALibraryView::NSNotFound && selected == dragged) {
            // Counted after the move: if the last of five was selected and four are left, index 4
            // becomes 3. An emptied source gets no selection.
            const int count = source->collectionView()->numberOfItems();
            if (count > 0)
                source->collectionView()->setSelectionIndexes({std::min(selected, count - 1)});
        }
        return moved;
    }
    return false;
}

void LibraryViewController::libraryViewItemDroppedAtPoint(TALibraryView&, TALibraryItem& item, Point point)
{
    // The wrapper's own id, which asks nothing of a host item that went while the drag was under way.
    if (auto* library = adapter()) {
        const Utility::Point place = TavonPointFromNSPoint(point);
        library->dragOutItem(wstring(item.UUID()), place.x, place.y);
    }
}

void LibraryViewController::libraryViewHoverItem(TALibraryView&, TALibraryItem& item)
{
    if (auto* library = adapter())
        library->onItemHover(wstring(item.UUID()));
}

// Goes straight to the library, without passing through the array controller's selection.
void LibraryViewController::libraryViewDidChooseQuietSelection(TALibraryView&, int index)
{
    if (auto* library = adapter())
        library->notifyQuietSelectionChosen(index);
}

// A negative index means that nothing is selected and is not reported. mView is null until
// loadView() has run; its fire-event flag, turned on there, is sent along with the index.
void LibraryViewController::selectionIndexesChanged()
{
    const int index = mLibraryContentArrayController.selectionIndex();
    if (index < 0 || !mView)
        return;
    if (auto* library = adapter())
        library->notifySelectionChanged(index, true, mView->shouldFireEvent());
}

} // namespace Tavon::Ardenix
