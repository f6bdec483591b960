/*
 * Gathers the items of a combo box and keeps the shown choice in step with its data source.
 * initializeAttributes reads the "items" attribute, create fills the view and listens for a source
 * of texts, and postCreate appends the items of a list source and registers for its changes. The
 * user's choice travels the other way, through notifySelectionChanged to writeChoice. The lists
 * behind mItems and mKeys are replaced and never edited in place, and keys and enabled flags match
 * the items by index.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ComboBox.h"

#include "DataBinding/Client/SharedLists.h"
#include "Platform/Foundation/File.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/ToldOnce.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;

namespace {

// A negative result means that the text is not in the list, which onSourceChanged relies on when
// it tries the keys.
short indexOf(const TextList& texts, const std::wstring& text)
{
    return static_cast<short>(DataBinding::positionIn(texts, text));
}

// Null for an index outside the texts, so callers may pass the -1 of an empty selection. The
// pointer leads into the list and is good only while that list lives.
const std::wstring* textAt(const TextList& texts, short index)
{
    return index >= 0 && index < std::ssize(texts) ? &texts[static_cast<std::size_t>(index)] : nullptr;
}

short selectionOf(const IListDataSource& list)
{
    return static_cast<short>(list.getSelectedIndex());
}

/// What a list file held when it was read. The many combo boxes that name one file read it once while any of them
/// holds it, and again once it has changed.
struct ListFile {
    // A copy without a stamp is never handed out again, since nothing could show whether the file
    // has changed.
    std::optional<Platform::FileStamp> stamp;
    TextList keys;
    TextList texts;
    std::vector<bool> enabled;
};

// The cache holds weak pointers, so a file's contents go when the last combo box that keeps them
// in mListFile goes. After a change the stamps differ and the next caller reads the file anew,
// while combo boxes that hold the older copy keep it.
std::shared_ptr<const ListFile> listFileNamed(const std::string& name)
{
    static std::map<std::string, std::weak_ptr<const ListFile>> sRead;
    const std::wstring path = _AppServices()->resolveResourcePath(L"data-sources") + L"/" + mb_to_w(name) + L".xml";
    // The stamp is taken before the file is read. If the file changes in between, the copy carries
    // the older stamp and the next caller reads it again; the other order could keep stale items
    // under a fresh stamp.
    const std::optional<Platform::FileStamp> stamp = Platform::stampOf(w_to_utf8(path));
    std::weak_ptr<const ListFile>& read = sRead[name];
    if (auto file = read.lock(); file && stamp && file->stamp == stamp)
        return file;
    auto file = std::make_shared<ListFile>();
    file->stamp = stamp;
    ListDataSource<unsigned long>::loadListFromXML(name, file->keys, file->texts, file->enabled);
    read = file;
    return file;
}

/// The first `count` of the list's, at most.
TextList firstOf(const TextList& list, std::size_t count)
{
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size()))};
}

} // namespace

// Items and keys start as one shared empty list, so both can be dereferenced before anything has
// been read.
ComboBox::ComboBox(IFrameworkObject* parent)
    : Object(parent)
    , ScrollerTheming(parent)
    , mItems(sharedTexts(TextList()))
    , mKeys(mItems)
{
}

void ComboBox::initializeAttributes(AttributeMap& attributes)
{
    static constexpr char kLegacyName[] = "legacy-data-source";
    if (!attributes[kLegacyName].empty()) {
        // Made ahead of Object::initializeAttributes, so that the attribute exists by the time
        // that runs.
        mLegacyDataSource =
            std::make_unique<Attribute<short, ComboBox>>(kLegacyName, short{0}, this, this, &ComboBox::onSourceChanged);
    }
    Object::initializeAttributes(attributes);
    FormatterObject::initializeAttributes(attributes);
    if (_AppServices()->isDiagnosticMode())
        Utility::dbg_printf("'item_' is no longer supported on <combo>\n");
    readItems(ItemsText(attributes["items"]));
}

void ComboBox::readItems(const ItemsText& items)
{
    // The items take one of four forms. A data source and a string table return early with all
    // they hold; a list file and a literal list go on to the limit of kMostItems and to
    // holdItemsOfFile.
    const auto* strings = _AppServices()->stringTable();
    TextList texts;
    if (items.namesDataSource()) {
        mItemsSourceName = items.sourceName();
        // If no source of that name holds texts yet, the items stay empty, and the remembered name
        // lets create() listen for them.
        if (const auto* source = typedSource<TextList>(findDataSource(mItemsSourceName)))
            mItems = sharedTexts(source->getValue());
        return;
    }
    if (items.namesStringTable()) {
        strings->getCategory(TVXStringUTF8(items.argument()), texts);
        mItems = sharedTexts(std::move(texts));
        return;
    }
    TextList keys;
    if (items.namesFile()) {
        // Holds the number before the cut, for the message: a file of 12,000 items gives 10,000
        // texts here and a count of 12,000. It stays 0 when the file may not be read.
        std::size_t count = 0;
        if (mayReadListFile(items.argument())) {
            const auto file = listFileNamed(items.argument());
            mListFile = file;
            count = file->texts.size();
            // Only what is kept is copied.
            texts = firstOf(file->texts, kMostItems);
            keys = firstOf(file->keys, kMostItems);
            mItemEnabled.insert(mItemEnabled.end(), file->enabled.begin(),
                file->enabled.begin() + static_cast<std::ptrdiff_t>(std::min(kMostItems, file->enabled.size())));
        }
        keepTheFirstItems(texts, keys, count, "of the list file \"" + items.argument() + ".xml\"");
    } else {
        const std::vector<std::string> pieces = items.pieces();
        for (std::size_t index = 0; index < std::min(pieces.size(), kMostItems); ++index)
            texts.emplace_back(strings->getString(pieces[index]));
        keepTheFirstItems(texts, keys, pieces.size(), "that its \"items\" give");
    }
    holdItemsOfFile(std::move(texts), std::move(keys));
}

void ComboBox::holdItemsOfFile(TextList texts, TextList keys)
{
    // The host's own files give what they hold, so that a user's files cannot take their room.
    const std::string file = ObjectBuilder::readingFile();
    if (!isInUsersFolders(file)) {
        mItems = sharedTexts(std::move(texts));
        mKeys = sharedTexts(std::move(keys));
        return;
    }
    const std::size_t count = texts.size();
    // Fewer texts may come back than were given, so the keys and flags are cut to the same length:
    // if 200 of 500 texts are kept, at most 200 of each remain.
    mItems = sharedTextsOfFile(std::move(texts));
    const std::size_t kept = mItems->size();
    // The minimum keeps resize from padding. Literal items have no keys, and an empty key added
    // here would match an empty source text and be written in place of the item's own text.
    keys.resize(std::min(keys.size(), kept));
    mKeys = sharedTexts(std::move(keys));
    mItemEnabled.resize(std::min(mItemEnabled.size(), kept));
    if (kept == count)
        return;
    if (!wasToldAlready(file, "the items that combo boxes hold together"))
        tellAboutNamedFile(keptOfFileSaying(ListingControls::ComboBoxes, kept, count));
}

void ComboBox::keepTheFirstItems(TextList& texts, TextList& keys, std::size_t count, const std::string& from)
{
    // Exactly 10,000 items pass without a message; 10,001 bring one.
    if (count <= kMostItems)
        return;
    for (auto* list : {&texts, &keys})
        list->resize(std::min(list->size(), kMostItems));
    mItemEnabled.resize(std::min(mItemEnabled.size(), kMostItems));
    tellAboutNamedFile("the combo box lists only the first " + std::to_string(kMostItems) + " of the "
        + std::to_string(count) + " items " + from + ".");
}

void ComboBox::create()
{
    FormatterObject::create(*this);
    Object::create();
    fillCombo();

    // Without a source named by "items", the control's own source is listened to. That is harmless
    // for other kinds of source, as the listener takes up only a list of texts.
    const std::string entriesName = mItemsSourceName.empty() ? getDataSourceName() : mItemsSourceName;
    if (!entriesName.empty())
        mDynamicEntriesListener.listenTo(findDataSource(entriesName), true);
    // Comes after the filling, because a choice can be shown only among items that the view
    // already has.
    onSourceChanged(getDataSource());
}

void ComboBox::postCreate()
{
    Object::postCreate();
    IListDataSource* list = listSource();
    if (!list) {
        if (getDataSource())
            onSourceChanged(getDataSource());
        return;
    }
    appendItemsOf(*list);
    fillCombo();
    if (IEvent* changed = list->propertyChangedEvent())
        changed->registerForEvent(&mListEventHandler);
    // A legacy source, where the element names one, decides the first selection in place of the
    // list's own.
    setSelectedItemNotifyExtern(mLegacyDataSource ? mLegacyDataSource->getValue() : selectionOf(*list));
}

IListDataSource* ComboBox::listSource() const
{
    return dynamic_cast<IListDataSource*>(getDataSource());
}

void ComboBox::appendItemsOf(const IListDataSource& list)
{
    // Works on a copy, since other combo boxes may share the present list.
    TextList texts = *mItems;
    // Missing flags count as enabled and are filled in first, so that the new ones land on their
    // items: with three items and no flags, the first appended item gets flag 3.
    mItemEnabled.resize(texts.size(), true);
    for (std::size_t index = 0; index < list.count(); ++index) {
        texts.emplace_back(list.itemText(index));
        mItemEnabled.push_back(list.isItemVisible(index));
    }
    mItems = sharedTexts(std::move(texts));
}

void ComboBox::onSourceChanged(const IDataSource* source)
{
    if (const auto* list = dynamic_cast<const IListDataSource*>(source)) {
        setSelectedItemNotifyExtern(selectionOf(*list));
    } else if (const auto* index = typedSource<short>(source)) {
        setSelectedItemNotifyExtern(index->getValue());
    } else if (const auto* text = typedSource<std::wstring>(source)) {
        // Keys are tried before texts. With the key "a4" for the item "A4 paper", a source holding
        // either one selects that item.
        if (const short keyIndex = indexOf(*mKeys, text->getValue()); keyIndex >= 0)
            setSelectedItemNotifyExtern(keyIndex);
        else
            setSelectedItemNotifyExtern(text->getValue());
    } else {
        // Other sources, and a null one, are turned into text by the formatter, and that text is
        // looked up among the items.
        setSelectedItemNotifyExtern(represent(source, nullptr));
    }
}

void ComboBox::setSelectedItemNotifyExtern(const std::wstring& text)
{
    setSelectedItemNotifyExtern(indexOf(*mItems, text));
}

void ComboBox::setSelectedItemNotifyExtern(short index)
{
    setSelectedItem(index);
    mExternIndex = index;
    // Stays last, since no member may be touched once the extern has run.
    applyExtern();
}

void ComboBox::notifySelectionChanged(short index)
{
    // Tells after applyExtern whether the combo box still exists; without it, writeChoice could
    // run on a deleted object.
    const auto alive = livenessToken();
    mExternIndex = index;
    applyExtern();
    if (alive)
        writeChoice(index);
}

void ComboBox::writeChoice(short index)
{
    IDataSource* source = getDataSource();
    const std::wstring* item = textAt(*mItems, index);
    // The texts are copied, since a listener may replace the items.
    if (IListDataSource* list = listSource()) {
        list->setSelectedIndex(static_cast<std::size_t>(index));
    } else if (auto* number = typedSource<short>(source)) {
        *number = index;
    } else if (auto* text = typedSource<std::wstring>(source)) {
        // The key goes before the text, the same preference as in onSourceChanged. An index that
        // reaches neither, such as -1, writes an empty text.
        const std::wstring* key = textAt(*mKeys, index);
        const std::wstring* choice = key ? key : item;
        *text = choice ? *choice : std::wstring();
    } else if (source && item) {
        parse(std::wstring(*item), source);
    }
}

void ComboBox::onPropertyChanged(const IEventSender*, const IEventArguments* arguments)
{
    const auto* change = dynamic_cast<const PropertyChangedEventArgs*>(arguments);
    const IListDataSource* list = listSource();
    if (!change || !list)
        return;

    if (change->propertyName == PropertyNames::kSelection && (mExternTriggers & kExternOnSelection)) {
        mExternIndex = static_cast<std::int32_t>(list->getSelectedIndex());
        applyExtern();
    } else if (change->propertyName == PropertyNames::kList) {
        // Starting from an empty list also makes appendItemsOf shrink mItemEnabled to nothing, so
        // the flags of the former items do not linger.
        mItems = sharedTexts(TextList());
        appendItemsOf(*list);
        fillCombo();
        setSelectedItemNotifyExtern(selectionOf(*list));
    }
}

std::wstring ComboBox::getSelectedLabel()
{
    // With nothing selected the index is -1, and the label is empty.
    const std::wstring* label = textAt(*mItems, getSelectedItem());
    return label ? *label : std::wstring();
}

void ComboBox::DynamicEntriesListener::onSourceChanged(const IDataSource* source)
{
    const auto* entries = typedSource<TextList>(source);
    if (!entries)
        return;
    mOwner.mItems = sharedTexts(entries->getValue());
    mOwner.fillCombo();
    // The choice is matched again because its index may have moved: the text "b" is at 1 in {a, b}
    // and at 0 in {b, a}.
    if (const IDataSource* choice = mOwner.getDataSource())
        mOwner.onSourceChanged(choice);
}

} // namespace Tavon::Ardenix::Framework
