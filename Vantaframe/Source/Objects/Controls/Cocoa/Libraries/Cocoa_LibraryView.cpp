/*
 * Carries a library's items, selection, colours and drag types from the framework's model to the
 * controller. The base class stays the owner of the state: setters store there first and then pass
 * the result on if a controller exists. A change of items rebuilds all rows and then sets the
 * selection again, because row numbers count visible items only. What was set before the
 * controller existed, such as name and types, is passed on in postCreate.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_Menu.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

namespace Tavon::Ardenix::Framework::Cocoa {

using DataBinding::LibraryDisplayMode::Mode;

namespace {
const ObjectCreator<LibraryView> sCreator{"libraryview"};

/// The framework's own prefix of the kinds of drag, and the part that says that a library's items are dragged.
constexpr std::string_view kLibraryTypePrefix = "com.tavon.ardenix.library.";
} // namespace

// Object is a virtual base, so the most derived class constructs it, not CallAdapter.
LibraryView::LibraryView(IFrameworkObject* parent)
    : Object(parent)
    , CallAdapter(true, parent, false)
{
}

std::string LibraryView::getLibraryTypeUTIForLibrary(const std::wstring& text)
{
    std::string type(kLibraryTypePrefix);
    // The type follows the prefix directly, so "brush" ends in "library.brush"; an empty text
    // would leave the bare prefix.
    type.append(stringWithWString(text).utf8());
    return type;
}

std::string LibraryView::getLibraryTypeUTI() const
{
    return getLibraryTypeUTIForLibrary(getLibraryType());
}

void LibraryView::preCreate()
{
    // The view keeps the place and size that its element or its parent gives it: no defaults are filled in.
    mInScrollView = isScrollable();
}

void LibraryView::initializeControl()
{
    mController->setAllowsMultipleSelection(isMultiSelect());
}

void LibraryView::postCreate()
{
    // Creation may delete this control, so the token is taken first and tested before any member
    // is read.
    const auto alive = livenessToken();
    CallAdapter::postCreate();
    if (!alive || !mController)
        return;
    // The element's own name heads the view, as a name given later does.
    mController->setLibraryName(stringWithWString(getLibraryName()));
    // An empty type is not passed on, as it would give the bare prefix as a kind of drag.
    if (!getLibraryType().empty())
        mController->setPrimaryLibraryType(getLibraryTypeUTI());
    if (const std::wstring aux = getAuxAcceptsDropFrom(); !aux.empty())
        mController->setSecondaryLibraryType(getLibraryTypeUTIForLibrary(aux));

    const Colors theme = colors();
    // The cast gives null when there is no enclosing scroll view or it is of another class; then
    // only the header is coloured.
    if (auto* scroll = dynamic_cast<TAScrollView*>(mView->enclosingScrollView())) {
        scroll->setBackgroundColor(colorWithPixel(theme.background));
        scroll->setBorderType(Platform::BorderType::NoBorder);
        scroll->setBorderColor(colorWithPixel(getScrollerBackgroundColor()));
        scroll->setScrollerBackgroundColor(colorWithPixel(getScrollerBackgroundColor()));
        scroll->setScrollerKnobColor(colorWithPixel(getScrollerKnobColor()));
        scroll->setScrollerBezelsColor(colorWithPixel(getScrollerBorderColor()));
    }
    TALibraryHeaderView& header = *mController->libraryView().titleView();
    header.setBackgroundColorStart(theme.headerStart);
    header.setBackgroundColorEnd(theme.headerEnd);
}

void LibraryView::updateItemsList()
{
    // Without a list the present rows stay as they are.
    const Items* list = getItems();
    if (!list || !mController)
        return;
    // The colours are worked out once, before the loop, and given to each item.
    const Colors theme = colors();
    TALibraryItemColors itemColors;
    itemColors.borderStartColor = colorWithPixel(theme.itemBorderStart);
    itemColors.borderEndColor = colorWithPixel(theme.itemBorderEnd);
    itemColors.highlightStartColor = colorWithPixel(theme.itemHighlightStart);
    itemColors.highlightEndColor = colorWithPixel(theme.itemHighlightEnd);
    itemColors.borderListViewStartColor = colorWithPixel(theme.listBorderStart);
    itemColors.borderListViewEndColor = colorWithPixel(theme.listBorderEnd);
    itemColors.highlightListViewStartColor = colorWithPixel(theme.listHighlightStart);
    itemColors.highlightListViewEndColor = colorWithPixel(theme.listHighlightEnd);
    itemColors.textColor = colorWithPixel(theme.text);
    itemColors.selectedTextColor = colorWithPixel(theme.selectedText);
    itemColors.listViewItemsBackground = colorWithPixel(theme.listItemsBackground);

    // The cast is unchecked, so the controller's view has to be a TALibraryView.
    const auto libraryView = std::static_pointer_cast<TALibraryView>(mController->view());
    LibraryViewController::Content items;
    items.reserve(list->count());
    for (std::size_t index = 0; index < list->count(); ++index) {
        // Hidden items take no row: if the second of three is hidden, the third becomes row 1.
        if (!list->isItemVisible(index))
            continue;
        auto item = std::make_shared<TALibraryItem>(list->itemAt(index));
        item->setColors(itemColors);
        item->setCntxtMenu(mContextMenu);
        item->setLibraryView(libraryView);
        items.push_back(std::move(item));
    }
    mController->assignArray(std::move(items));
    // The selected item may have another row in the new array, so its row is looked up again.
    updateSelection();

    // The layout is repeated only for a view with a parent and a full size of its own. The
    // position may be unset, which is why it goes through orZero.
    if (getParentPtr() && Width() != Utility::kNotSet && Height() != Utility::kNotSet)
        moveAndSize(orZero(mX), orZero(mY), Width(), Height());
}

void LibraryView::updateSelection()
{
    if (!mController)
        return;
    // With true the index counts visible items, as the rows do.
    const int row = getSelectedIndex(true);
    // Showing the host's selection is no reselection by the user.
    const bool keep = shouldForceReselect();
    // The override is called, so that the controller's copy of the flag is cleared too while the
    // selection is set.
    setForceReselect(false);
    // Row 3 gives the set {3}, while -1 gives an empty set and so clears the selection.
    mController->setSelectionIndexes(row == -1 ? std::set<int>() : std::set<int>{row});
    setForceReselect(keep);
}

void LibraryView::removeSelection()
{
    // Only the controller's selection is cleared here; the base class is not told.
    if (mController)
        mController->setSelectionIndexes({});
}

void LibraryView::setForceReselect(bool force)
{
    Framework::LibraryView::setForceReselect(force);
    if (mController)
        mController->setForceReselect(force);
}

void LibraryView::setLibraryName(const std::wstring& name)
{
    Framework::LibraryView::setLibraryName(name);
    // The name is read back from the base class, so the header shows what the model holds.
    if (mController)
        mController->setLibraryName(stringWithWString(getLibraryName()));
}

void LibraryView::setLibraryType(const std::wstring& type)
{
    // Stored first, because getLibraryTypeUTI builds the drag type from the stored value.
    Framework::LibraryView::setLibraryType(type);
    if (mController)
        mController->setPrimaryLibraryType(getLibraryTypeUTI());
}

void LibraryView::setParentContextMenu(Framework::Menu* menu)
{
    mContextMenu = nullptr;
    if (dynamic_cast<Framework::Cocoa::Menu*>(menu)) {
        // Kept as a member too, since updateItemsList gives it to each item that it makes.
        mContextMenu = platformMenuOf(menu);
        if (mView)
            mView->setMenu(mContextMenu);
    }
}

void LibraryView::setDisplayParams(DisplayParams params)
{
    if (!mController)
        return;
    // The small size holds for every mode without a case of its own below.
    int size = params.smallIconSize;
    switch (params.mode) {
    case Mode::MediumIcons:
        size = params.mediumIconSize;
        break;
    case Mode::LargeIcons:
        size = params.largeIconSize;
        break;
    case Mode::List:
        size = params.listIconSize;
        break;
    case Mode::Stroke:
        size = params.strokeIconSize;
        break;
    default:
        break;
    }
    mController->setIconSize(size);
    // At most one of the two flags is true; both are false for the icon modes. List mode with a
    // list size of 24 gives size 24 and the flags true, false.
    mController->setDisplayStyle(params.mode == Mode::List, params.mode == Mode::Stroke);
}

void LibraryView::enable()
{
    CallAdapter::enable();
    if (mController)
        mController->setEnabled(true);
}

void LibraryView::disable()
{
    CallAdapter::disable();
    if (mController)
        mController->setEnabled(false);
}

bool LibraryView::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    // The smallest size equals the default one, and the largest is left unset.
    minimum = Utility::Size(kDefaultSize, kDefaultSize);
    maximum = Utility::Size(Utility::kNotSet, Utility::kNotSet);
    return true;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
