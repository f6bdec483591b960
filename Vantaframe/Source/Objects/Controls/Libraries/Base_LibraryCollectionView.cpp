/*
 * Shows a list of libraries as one child view for each visible library, and translates between
 * rows and indexes in the list. postCreate() subscribes to the list and then reports a list change
 * to itself, so that the first build takes the same path as later changes. From there
 * followLibraryListChange() chooses between updating the selection and rebuilding the views.
 * mLibraryViews and mListIndexes run in parallel, entry for entry, and must be filled and emptied
 * together.
 */
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryCollectionView.h"

#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/LibraryListChange.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <cwctype>

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

// Letter case is ignored, so "Colors" matches as well.
bool isColorsLibrary(const std::wstring& type)
{
    constexpr std::wstring_view kColors = L"colors";
    return std::ranges::equal(type, kColors, [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

} // namespace

LibraryCollectionView::LibraryCollectionView(IFrameworkObject* parent)
    : Object(parent)
    , ScrollerTheming(parent)
{
}

LibraryCollectionView::~LibraryCollectionView()
{
    // Only a subscription that postCreate() made is undone, and before the views go, so that the
    // list does not call a handler of an object that is being destroyed.
    if (List* list = getItemsList(); list && mIsSubscribed)
        list->unsubscribe(this, &mPropertyHandler);
    deleteLibraryViews();
}

void LibraryCollectionView::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    mOverrideSelectionChanged = attributes["overrideSelectionChanged"];
    // Looked up with find(), as the index operator would add an empty "items" entry.
    if (const auto items = attributes.find("items"); items != attributes.end()) {
        if (std::string name; Utility::String::Tokenizer<char>::getToken(items->second, "data-source:", ';', name))
            mDataSourceName = name;
    }
}

void LibraryCollectionView::postCreate()
{
    Object::postCreate();
    if (List* list = getItemsList()) {
        list->subscribe(this, &mPropertyHandler, false);
        mIsSubscribed = true;
        const PropertyChangedEventArgs arguments(PropertyNames::kList);
        onPropertyChanged(nullptr, &arguments);
    }
}

// Null without a source, or if the source is not a list of libraries; callers have to check.
LibraryCollectionView::List* LibraryCollectionView::getItemsList() const
{
    return dynamic_cast<List*>(getDataSource());
}

void LibraryCollectionView::onPropertyChanged(const IEventSender*, const IEventArguments* arguments)
{
    followLibraryListChange(
        arguments, [this] { updateSelection(); }, [this] { rebuildLibraryViews(); });
}

void LibraryCollectionView::deleteLibraryViews()
{
    // The member is emptied before the first delete, so code that runs during a deletion does not
    // find pointers to views that have gone.
    for (LibraryView* view : std::exchange(mLibraryViews, {}))
        delete view;
    mListIndexes.clear();
}

// Builds everything anew. If the second of four libraries is hidden, mListIndexes becomes 0, 2, 3.
// A library that is null or gets no view is left out of both vectors, which keeps them in step.
void LibraryCollectionView::rebuildLibraryViews()
{
    deleteLibraryViews();
    if (List* list = getItemsList()) {
        const std::size_t count = list->count();
        for (std::size_t index = 0; index < count; ++index) {
            if (!list->isItemVisible(index))
                continue;
            ILibrary* library = list->itemAt(index);
            if (!library)
                continue;
            if (LibraryView* view = makeLibraryView(*library)) {
                mLibraryViews.push_back(view);
                mListIndexes.push_back(index);
            }
        }
    }
    // Also done without a list, so that the rows of the old one disappear.
    updateItemsList();
    updateSelection();
}

// The caller takes over the view; deleteLibraryViews() frees it later. Null if the factory yields
// no library view.
LibraryView* LibraryCollectionView::makeLibraryView(ILibrary& library)
{
    ListDataSource<ILibraryItem*>* items = library.items();

    // The view gets the settings as text, with their values at this moment. Later changes have to
    // be passed on, as setForAll() does.
    AttributeMap attributes;
    attributes["overrideSelectionChanged"] = mOverrideSelectionChanged;
    attributes["multi-select"] = boolText(mMultiSelect.getValue());
    // For a source named "tools" this is "data-source:tools-display-mode;", so all the views of
    // one collection share a display mode.
    attributes["display-mode"] = "data-source:" + mDataSourceName.getValue() + "-display-mode;";
    attributes["force-reselect"] = boolText(mForceReselect.getValue());
    attributes["read-only"] = boolText(mReadOnly.getValue());
    attributes["custom-palettes"] = boolText(mCustomPalettes.getValue());
    attributes["allow-copy"] = boolText(mAllowCopy.getValue());
    attributes["enabled"] = boolText(isEnabled());
    attributes["library-type"] = w_to_utf8(library.type());
    if (const std::string scheme = getColorScheme(); !scheme.empty())
        attributes["color-scheme"] = scheme;

    // The background is that of the whole collection, so a single colors library sets it for every
    // row.
    if (isColorsLibrary(library.type()))
        mBackground = traitColor(*this, Trait::ColorSetsLibraryBackgroundColor, 0xEDEDED);

    auto* view =
        dynamic_cast<LibraryView*>(ItemFactory::instance()->construct("libraryview", nullptr, attributes, false));
    if (!view)
        return nullptr;
    view->setItems(items);
    view->setLibraryName(library.name());
    if (Menu* menu = contextMenu())
        view->setParentContextMenu(menu);
    // Comes last, when the items, the name and the menu are in place.
    view->updateItemsList();
    return view;
}

void LibraryCollectionView::notifySelectionChanged(int position)
{
    // The rows are the visible libraries only: a position counts among them.
    if (List* list = getItemsList(); list && position >= 0 && position < std::ssize(mListIndexes))
        list->setSelectedIndex(mListIndexes[static_cast<std::size_t>(position)]);
}

// The reverse of notifySelectionChanged(): list index 3 in 0, 2, 3 is position 2. A selected
// library that has no row gives -1, as does a missing list.
int LibraryCollectionView::selectedPosition() const
{
    const List* list = getItemsList();
    if (!list)
        return -1;
    const auto found = std::ranges::find(mListIndexes, list->getSelectedIndex());
    return found == mListIndexes.end() ? -1 : static_cast<int>(found - mListIndexes.begin());
}

void LibraryCollectionView::enable()
{
    for (LibraryView* view : mLibraryViews)
        view->enable();
}

void LibraryCollectionView::disable()
{
    for (LibraryView* view : mLibraryViews)
        view->disable();
}

// Sets the collection's own attribute and that of each existing view. A view that has no boolean
// attribute of this name is passed over.
void LibraryCollectionView::setForAll(const char* name, Attribute<bool>& attribute, bool value)
{
    attribute = value;
    for (LibraryView* view : mLibraryViews) {
        if (auto* own = dynamic_cast<Attribute<bool>*>(view->getAttributeByName(name)))
            *own = value;
    }
}

} // namespace Tavon::Ardenix::Framework
