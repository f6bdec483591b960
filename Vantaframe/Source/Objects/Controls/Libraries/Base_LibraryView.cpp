/*
 * Binds a view to a host list of library items and passes the user's choices back. Attributes name
 * the list, and optionally a text source that holds the selected item's id; while that source is
 * present it, not the list's own index, decides what is selected. Rows coming from the screen
 * count visible items only, so entry points translate them into list indexes before touching the
 * list. Changes return through the list's event handler or the override listener, which call the
 * drawing methods that a derived class supplies. Writing a selection can delete the view, so the
 * code after such a write checks a liveness token first.
 */
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryView.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/LibraryListChange.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;
using Trait = Utility::IDrawingTraits::Trait;

namespace {

/// The name after the first "data-source:", up to the next ';' or the end; empty for none.
std::string sourceNameIn(const std::string& text)
{
    std::string name;
    // The added ';' closes a name that runs to the end of the text: "data-source:brushes" is read
    // as "data-source:brushes;" and yields "brushes".
    Utility::String::Tokenizer<char>::getToken(text + ';', "data-source:", ';', name);
    return name;
}

/// The list index of the nth visible item; -1 for none.
int IndexOfNthVisible(int n, const LibraryView::Items* list)
{
    if (!list || n < 0)
        return -1;
    int visibleBefore = 0;
    for (std::size_t index = 0; index < list->count(); ++index) {
        // The counter moves only for visible items, because a hidden one stops the test before the
        // increment. With items shown, hidden, shown and n = 1, index 0 raises the counter to 1,
        // index 1 is passed over and index 2 is returned.
        if (list->isItemVisible(index) && visibleBefore++ == n)
            return static_cast<int>(index);
    }
    return -1;
}

} // namespace

LibraryView::LibraryView(IFrameworkObject* parent)
    : Object(parent)
    , ScrollerTheming(parent)
{
    ReinitializeThemingDataSources();
}

LibraryView::~LibraryView()
{
    // The listener is a member of this view, so the source must drop its pointer before the view
    // goes. A source destroyed earlier has already set the pointer to null.
    if (mSelectionOverrideSource)
        mSelectionOverrideSource->unregisterForChangeNotifications(&mSelectionOverrideListener);
    unsubscribe();
}

void LibraryView::subscribe()
{
    if (Items* items = getItems()) {
        items->subscribe(this, &mPropertyHandler, false);
        // Set only when there was a list to subscribe to, so that unsubscribe() never undoes a
        // subscription that was not made.
        mSubscribed = true;
    }
}

void LibraryView::unsubscribe()
{
    // A list that has been destroyed has let the view go, and getItems() is null.
    if (Items* items = getItems(); items && std::exchange(mSubscribed, false))
        items->unsubscribe(this, &mPropertyHandler);
    // With no list the test above stops before the exchange, so the flag is cleared here for that
    // case too. A second call in a row does nothing.
    mSubscribed = false;
}

void LibraryView::initializeAttributes(AttributeMap& attributes)
{
    // Copied before the base class reads the attributes, since that step can change the scheme.
    // The constructor loaded the colours under the old scheme, and they are loaded again only if
    // it differs.
    const std::string scheme = getColorScheme();
    Object::initializeAttributes(attributes);
    if (getColorScheme() != scheme)
        ReinitializeThemingDataSources();

    if (const std::string name = sourceNameIn(w_to_utf8(mb_to_w(attributes["items"]))); !name.empty()) {
        mDataSourceName = name;
        // A source of another type fails the cast and is not subscribed to; its name is kept all
        // the same.
        if (auto* items = dynamic_cast<Items*>(getDataSource()))
            setItems(items);
    }

    if (const std::string& text = attributes["overrideSelectionChanged"]; !text.empty()) {
        IDataSource* source = _AppServices()->getDataSource(sourceNameIn(text), false);
        // A missing source or one that holds no text leaves the pointer null, and the view then
        // works with the list's own selected index.
        mSelectionOverrideSource = dynamic_cast<TypedDataSource<std::wstring>*>(source);
        if (mSelectionOverrideSource)
            mSelectionOverrideSource->registerForChangeNotifications(&mSelectionOverrideListener, true);
    }

    if (const std::string& text = attributes["display-mode"]; !text.empty()) {
        const auto params = TavPref::FromString<DisplayParams>(utf8_to_w(text));
        // A mode outside the range from SmallIcons to Stroke is dropped whole, along with its
        // other parameters, and the attribute keeps the value it had. The check relies on the
        // order of the enumerators.
        if (params.mode >= LibraryDisplayMode::SmallIcons && params.mode <= LibraryDisplayMode::Stroke)
            mDisplayMode = params;
    }

    // Sends the attribute's value through the virtual setter, so that a derived view which
    // overrides it hears the initial setting as well.
    setForceReselect(mForceReselect.getValue());
    if (const std::string& handler = mOnHover.getValue(); !handler.empty())
        _AppServices()->connectEvent(handler, &mHoverEvent);
}

void LibraryView::postCreate()
{
    Object::postCreate();
    // Needs the library type, which is known only once the attributes have been read. The colours
    // of the kind then replace the general ones before anything is listed below.
    InitializeTheming();
    if (getItems()) {
        // setItems() may have subscribed already while the attributes were read; letting go first
        // keeps the handler from being subscribed twice.
        unsubscribe();
        subscribe();
        if (Menu* menu = contextMenu())
            setParentContextMenu(menu);
        updateItemsList();
    }
    // Done with or without a list, so the derived view also receives the default mode when no
    // attribute gave one.
    setDisplayParams(mDisplayMode.getValue());
}

LibraryView::Items* LibraryView::getItems() const
{
    // Looked up and cast on each call rather than kept, so that a list which is gone shows as null
    // instead of a stale pointer.
    return dynamic_cast<Items*>(getDataSource());
}

void LibraryView::setItems(Items* items)
{
    // Must come before the source changes: getItems() reads the current source, and after
    // listenTo() the old list could no longer be reached to unsubscribe from it.
    unsubscribe();
    if (items) {
        listenTo(items, false);
        subscribe();
    } else {
        stopListening();
    }
}

std::wstring LibraryView::getLibraryName() const
{
    return mLibraryName.getValue();
}

void LibraryView::setLibraryName(const std::wstring& name)
{
    mLibraryName = name;
}

std::wstring LibraryView::getLibraryType() const
{
    return mLibraryType.getValue();
}

void LibraryView::setLibraryType(const std::wstring& type)
{
    mLibraryType = type;
}

void LibraryView::setForceReselect(bool force)
{
    mForceReselect = force;
}

void LibraryView::notifySelectionChanged(int row, bool mapVisibleRow, bool fireEvent)
{
    Items* list = getItems();
    // Row -1 means no selection and skips the mapping. Without mapVisibleRow the row is taken as a
    // list index already.
    const int index = mapVisibleRow && row != -1 ? IndexOfNthVisible(row, list) : row;
    if (!list)
        return;
    const std::string responder = mOnUserLeftClicked.getValue();

    if (mSelectionOverrideSource) {
        ILibraryItem* item = index >= 0 && static_cast<std::size_t>(index) < list->count()
            ? list->itemAt(static_cast<std::size_t>(index))
            : nullptr;
        // The override holds an item's id, so a choice of -1 or an index past the end has nothing
        // to write and leaves the override unchanged.
        if (!item)
            return;
        const std::wstring id = item->uniqueId();
        // Writing the override runs this view's own listener, and the host's: either may delete the view.
        const auto alive = livenessToken();
        // A new id is written and the responder gets the item. The same id again does nothing
        // unless reselecting is forced; then the value is cleared and written once more, and the
        // responder gets no item.
        if (mSelectionOverrideSource->getValue() != id) {
            mSelectionOverrideSource->setValue(id, nullptr);
            if (alive && fireEvent) {
                const SelectItemChangedArguments arguments(item);
                FireEvent(responder, &arguments);
            }
        } else if (mForceReselect.getValue()) {
            mSelectionOverrideSource->setValue(std::wstring(), nullptr);
            if (alive)
                mSelectionOverrideSource->setValue(id, nullptr);
            if (alive && fireEvent)
                FireEvent(responder, nullptr);
        }
        return;
    }

    const auto alive = livenessToken();
    // Both sides are narrowed to 32 bits so that -1 can match: the int becomes 0xFFFFFFFF, and so
    // does a 64-bit index with all bits set.
    if (static_cast<std::uint32_t>(list->getSelectedIndex()) == static_cast<std::uint32_t>(index)) {
        if (!mForceReselect.getValue())
            return;
        // Clearing first makes the second write a real change of the list's selection. Listeners
        // to the clearing may delete the view, hence the check before the index is put back.
        list->setSelectedIndex(IListDataSource::kNoSelection);
        if (alive)
            list->setSelectedIndex(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index)));
        return;
    }
    list->setSelectedIndex(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index)));
    if (alive && fireEvent)
        FireEvent(responder, nullptr);
}

void LibraryView::notifyQuietSelectionChosen(int row)
{
    Items* list = getItems();
    // A row past the last visible item maps to -1 and is dropped below, as is -1 itself. Nothing
    // is written to the list or the override on this path.
    const int index = row != -1 ? IndexOfNthVisible(row, list) : -1;
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count())
        return;
    const std::string responder = mOnUserLeftClicked.getValue();
    if (!mSelectionOverrideSource) {
        FireEvent(responder, nullptr);
    } else if (ILibraryItem* item = list->itemAt(static_cast<std::size_t>(index))) {
        const SelectItemChangedArguments arguments(item);
        FireEvent(responder, &arguments);
    }
}

int LibraryView::getSelectedIndex(bool visibleRow) const
{
    const Items* list = getItems();
    if (!list)
        return -1;
    int index = -1;
    if (!mSelectionOverrideSource) {
        index = static_cast<int>(list->getSelectedIndex());
    } else {
        const std::wstring& selected = mSelectionOverrideSource->getValue();
        // Finds the first item with the override's id, passing over null entries. If no item has
        // it, the index stays -1, as when the selected item belongs to another library.
        for (std::size_t each = 0; each < list->count(); ++each) {
            const ILibraryItem* item = list->itemAt(each);
            if (item && item->uniqueId() == selected) {
                index = static_cast<int>(each);
                break;
            }
        }
    }
    if (!visibleRow)
        return index;

    if (index < 0 || !list->isItemVisible(static_cast<std::size_t>(index)))
        return -1;
    // The inverse of IndexOfNthVisible(): counts the visible items ahead of the selected one. With
    // items shown, hidden, shown and index 2 selected, the row is 1.
    int row = 0;
    for (std::size_t each = 0; each < static_cast<std::size_t>(index); ++each) {
        if (list->isItemVisible(each))
            ++row;
    }
    return row;
}

std::wstring LibraryView::getLibraryItemUniqueId(int row, bool mapVisibleRow) const
{
    const Items* list = getItems();
    // A null list or a row without a visible item maps to -1. An unmapped row is taken as it is,
    // so the bounds test below guards both forms.
    const int index = mapVisibleRow ? IndexOfNthVisible(row, list) : row;
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count())
        return {};
    const ILibraryItem* item = list->itemAt(static_cast<std::size_t>(index));
    return item ? item->uniqueId() : std::wstring();
}

void LibraryView::notifyDoubleClick(int row, bool mapVisibleRow)
{
    const Items* list = getItems();
    const int index = mapVisibleRow ? IndexOfNthVisible(row, list) : row;
    if (list && index >= 0 && static_cast<std::size_t>(index) < list->count()) {
        if (ILibraryItem* item = list->itemAt(static_cast<std::size_t>(index)))
            item->doubleClick();
    }
}

bool LibraryView::notifyCommandClick(int row, bool mapVisibleRow)
{
    const Items* list = getItems();
    const int index = mapVisibleRow ? IndexOfNthVisible(row, list) : row;
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count())
        return false;
    ILibraryItem* item = list->itemAt(static_cast<std::size_t>(index));
    return item && item->commandClick();
}

bool LibraryView::moveLibraryItem(std::wstring itemId, std::wstring targetId)
{
    return _AppServices()->moveLibraryItem(std::move(itemId), std::move(targetId));
}

bool LibraryView::copyLibraryItem(std::wstring itemId, std::wstring targetId)
{
    return _AppServices()->copyLibraryItem(std::move(itemId), std::move(targetId));
}

bool LibraryView::brushVariantCanBeMovedToCategory(std::wstring variantId, std::wstring categoryId)
{
    return _AppServices()->brushVariantCanBeMovedToCategory(std::move(variantId), std::move(categoryId));
}

bool LibraryView::moveBrushVariant(std::wstring variantId, std::wstring categoryId)
{
    return _AppServices()->moveBrushVariant(std::move(variantId), std::move(categoryId));
}

bool LibraryView::copyBrushVariant(std::wstring variantId, std::wstring categoryId)
{
    return _AppServices()->copyBrushVariant(std::move(variantId), std::move(categoryId));
}

void LibraryView::dragOutItem(const std::wstring& itemId, double x, double y)
{
    // The casts cut off the fraction toward zero: 100.9 becomes 100 and -1.5 becomes -1.
    _AppServices()->itemDroppedOutside(itemId, static_cast<int>(x), static_cast<int>(y));
}

void LibraryView::onItemHover(const std::wstring& itemId)
{
    // Lives on the stack for the length of the call, so a receiver that needs the id later has to
    // copy it.
    const LibraryItemPreviewEventArgs arguments(itemId);
    mHoverEvent.fireEvent(this, &arguments);
}

bool LibraryView::isHoverFeedbackEnabled() const
{
    return !mOnHover.getValue().empty();
}

void LibraryView::FireEvent(const std::string& name, const IEventArguments* arguments)
{
    if (IEventResponder* responder = _AppServices()->findResponder(name))
        responder->onEvent(nullptr, this, arguments);
}

void LibraryView::onPropertyChanged(const IEventSender*, const IEventArguments* arguments)
{
    followLibraryListChange(
        arguments, [this] { updateSelection(); }, [this] { updateItemsList(); });
}

void LibraryView::onLibraryDisplayModeChanged(const IDataSource* source)
{
    const auto* named = dynamic_cast<const DataSource<DisplayParams>*>(source);
    // Only a source that has a name and holds display parameters changes the mode; others are
    // ignored.
    if (named && dynamic_cast<const INamedDataSource*>(source))
        setDisplayParams(named->getValue());
}

void LibraryView::SelectionOverrideListener::onSourceChanged(const IDataSource* source)
{
    const auto* text = dynamic_cast<const TypedDataSource<std::wstring>*>(source);
    if (!text)
        return;
    std::wstring libraryName;
    _AppServices()->selectionOverride(text->getValue(), libraryName);
    const std::wstring own = mView->getLibraryName();
    // The host fills in the library that owns the selected id. A view without a name follows every
    // selection. A view named "Papers" updates its row when the answer is "Papers", and shows no
    // row when it is "Patterns".
    if (own.empty() || libraryName == own)
        mView->updateSelection();
    else
        mView->removeSelection();
}

void LibraryView::SelectionOverrideListener::setDataSource(IDataSource* source)
{
    IDataListener::setDataSource(source);
    // Forgetting the source keeps the destructor from unregistering with a destroyed object, and
    // returns the view to the list's own selection.
    if (!source)
        mView->mSelectionOverrideSource = nullptr;
}

LibraryView::Colors LibraryView::colors() const
{
    // The values must stand in the order in which Colors declares its fields. All are unsigned
    // int, so two in the wrong places would still compile.
    return {mItemBorderStart.getValue(), mItemBorderEnd.getValue(), mItemHighlightStart.getValue(),
        mItemHighlightEnd.getValue(), mListBorderStart.getValue(), mListBorderEnd.getValue(),
        mListHighlightStart.getValue(), mListHighlightEnd.getValue(), mBackground.getValue(),
        mListItemsBackground.getValue(), mTextColor.getValue(), mSelectedTextColor.getValue(), mHeaderStart.getValue(),
        mHeaderEnd.getValue()};
}

} // namespace Tavon::Ardenix::Framework
