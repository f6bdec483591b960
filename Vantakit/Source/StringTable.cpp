/*
 * Keeps the user interface texts, read from XML files and looked up by category and key or by
 * index. The first call of instance creates the table and loads the listed files in order, with
 * Reader turning each start tag into a category or an entry. Lookups do not change the table, and
 * they answer a missing entry with a substitute value instead of an error.
 */
#include "Vantakit/Public/StringTable.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"
#include "Vantakit/Source/ExpatParser.h"

#include <optional>
#include <utility>

namespace Tavon::Ardenix::Utility::String {

namespace {

constexpr const char* kPluginFeature = "ShimmerforgePlugin_ui";

// Plugin files are read only when the plugin feature is enabled. Branded files have placeholders
// filled in all their strings, the other kinds only in strings marked as branded.
enum class FileKind { Plain, Branded, Plugin };

// The order counts: an entry read later replaces an earlier one with the same category and key.
const struct {
    FileKind kind;
    std::initializer_list<const char*> names;
} kStringFiles[] = {
    {FileKind::Plain, {"Framework/NTS_StringData.xml", "ArdenixStrings.xml"}},
    {FileKind::Branded, {"BrandedStrings.xml"}},
    {FileKind::Plain, {"StringData.xml"}},
    {FileKind::Plugin, {"StringData_qt.xml", "StringData_plugin.xml"}},
    {FileKind::Plain, {"SubstitutionTables.xml"}},
    {FileKind::Plugin, {"SubstitutionTables_plugin.xml"}},
    {FileKind::Plain, {"LocalizableConfig.xml"}},
};

// Each placeholder is paired with the product information method that supplies its text, so a new
// one needs only a new row.
constexpr struct {
    std::wstring_view name;
    decltype(&IProductInfo::shortProductName) text;
} kPlaceholders[] = {
    {L"{ShortProductName}", &IProductInfo::shortProductName},
    {L"{SimpleProductName}", &IProductInfo::simpleProductName},
    {L"{FullProductName}", &IProductInfo::fullProductName},
    {L"{CopyrightYear}", &IProductInfo::copyrightYear},
    {L"{betatag}", &IProductInfo::betaTag},
};

void fillPlaceholders(std::wstring& text)
{
    for (const auto& placeholder : kPlaceholders) {
        if (const std::size_t position = text.find(placeholder.name); position != std::wstring::npos)
            text.replace(position, placeholder.name.size(), (_AppServices()->*placeholder.text)());
    }
}

struct QualifiedKey {
    std::wstring category;
    std::wstring key;
};

std::optional<QualifiedKey> splitKey(const std::wstring& text, char separator)
{
    // Only the first separator splits: "a|b|c" gives category "a" and key "b|c".
    const std::size_t position = text.find(static_cast<wchar_t>(separator));
    if (position == std::wstring::npos)
        return std::nullopt;
    return QualifiedKey{text.substr(0, position), text.substr(position + 1)};
}

} // namespace

/// The state of reading one file. Nesting plays no part: a string belongs to the category that started last.
class Table::Reader {
public:
    Reader(Table& table, bool branded, bool stripAmpersand)
        : mTable(table)
        , mBranded(branded)
        , mStripAmpersand(stripAmpersand)
    {
    }

    // Static because Expat calls it as a plain function; self is the Reader that load passed as
    // user data.
    static void startElement(void* self, const char* name, const char** attributeArray)
    {
        Attributes attributes;
        XML::NodeAttributes::getAttributes(attributeArray, &attributes);
        // Indexing inserts an empty text for an absent attribute, so a missing key and an empty
        // one are both skipped here.
        if (attributes[L"key"].empty())
            return;

        auto& reader = *static_cast<Reader*>(self);
        if (std::string_view(name) == "category")
            reader.startCategory(attributes[L"key"]);
        else if (std::string_view(name) == "string")
            reader.addString(attributes);
    }

private:
    using Attributes = std::map<std::wstring, std::wstring>;

    void startCategory(const std::wstring& name)
    {
        // Opens the category again if an earlier file already created it, so files can add to each
        // other's categories.
        mCategory = &mTable.mCategories[name];
        mNextIndex = 0;
    }

    void addString(Attributes& attributes)
    {
        // The framework follows the Mac's conventions everywhere, and so do its texts.
        const bool isForThisSystem = attributes[L"os"].empty() || attributes[L"os"] == L"mac";
        // Asks with contains because an empty value is a valid text and is stored. Strings skipped
        // here use up no index.
        if (!mCategory || !isForThisSystem || !attributes.contains(L"value"))
            return;

        std::wstring text = std::move(attributes[L"value"]);
        // Removes the first ampersand only, so "&Save" becomes "Save". This comes before the
        // placeholders are filled, which leaves an ampersand in a product name alone.
        if (const std::size_t ampersand = text.find(L'&'); mStripAmpersand && ampersand != std::wstring::npos)
            text.erase(ampersand, 1);
        if (mBranded || attributes[L"branded"] == L"true")
            fillPlaceholders(text);
        (*mCategory)[attributes[L"key"]] = {mNextIndex++, std::move(text)};
    }

    Table& mTable;
    Category* mCategory = nullptr;
    int mNextIndex = 0;
    bool mBranded;
    bool mStripAmpersand;
};

Table* Table::mpInstance = nullptr;

Table* Table::instance()
{
    if (!mpInstance) {
        // The pointer must be set before initialize runs, because initTable calls instance again
        // and would otherwise recurse without end.
        mpInstance = new Table;
        initialize();
    }
    return mpInstance;
}

void Table::initialize()
{
    IAppServices* services = _AppServices();
    // Without services the table stays empty, and instance does not try again until finalize has
    // removed it.
    if (!services)
        return;

    for (const auto& [kind, names] : kStringFiles) {
        if (kind == FileKind::Plugin && !services->isFeatureEnabled(kPluginFeature))
            continue;
        for (const char* name : names)
            initTable(name, kind == FileKind::Branded, false);
    }
}

void Table::finalize()
{
    // The pointer is cleared as well, so a later call of instance builds a new table and reads the
    // files again.
    delete std::exchange(mpInstance, nullptr);
}

bool Table::load(const TVXStringUTF8& path, bool branded, bool stripAmpersand)
{
    // String files are UTF-8, whatever they declare.
    const XML::ExpatParser parser(XML_ParserCreate("UTF-8"));
    // The reader lives on the stack, which is enough because its callbacks run inside parseXML.
    Reader reader(*this, branded, stripAmpersand);
    return XML::parseXML(parser.get(), path, Reader::startElement, nullptr, nullptr, &reader);
}

void Table::initTable(const TVXStringUTF8& name, bool branded, bool stripAmpersand)
{
    IAppServices* services = _AppServices();
    // A name that is not found is passed over silently, so the list may contain files that are not
    // installed.
    if (TVXStringUTF8 path; services && services->findResourceFile(name, path, false))
        instance()->load(path, branded, stripAmpersand);
}

std::wstring Table::getString(const std::wstring& category, const std::wstring& key) const
{
    const Entry* entry = find(category, key);
    // A missing text shows up as its key between question marks, such as "?Save?".
    return entry ? entry->text : L'?' + key + L'?';
}

// Reports through found whether the result is a stored text or the marked key, which the text
// alone cannot prove.
std::wstring Table::getString(const std::wstring& category, const std::wstring& key, bool& found) const
{
    found = stringExists(category, key);
    return getString(category, key);
}

std::wstring Table::getString(const std::wstring& text, char separator) const
{
    const auto parts = splitKey(text, separator);
    // Text without a separator comes back unchanged, so literal text can be passed as well as a
    // qualified key.
    return parts ? getString(parts->category, parts->key) : text;
}

std::wstring Table::getString(const std::string& text) const
{
    return getString(mb_to_w(text), '|');
}

std::wstring Table::getString(const std::wstring& category, unsigned int index) const
{
    const auto* found = findByIndex(category, index);
    return found ? found->second.text : std::wstring();
}

std::wstring Table::getKey(const std::wstring& category, unsigned int index) const
{
    const auto* found = findByIndex(category, index);
    return found ? found->first : std::wstring();
}

int Table::getIndex(const std::wstring& category, const std::wstring& key) const
{
    const Entry* entry = find(category, key);
    // The first string of a category also has index 0, so use stringExists to tell it from a
    // missing one.
    return entry ? entry->index : 0;
}

bool Table::stringExists(const std::wstring& category, const std::wstring& key) const
{
    return find(category, key) != nullptr;
}

bool Table::stringExists(const std::wstring& text, char separator) const
{
    const auto parts = splitKey(text, separator);
    return parts && stringExists(parts->category, parts->key);
}

bool Table::stringExists(const std::string& text, char separator) const
{
    return stringExists(mb_to_w(text), separator);
}

// Appends to out without clearing it. The order is that of the category's container, not sorted by
// index.
void Table::getNTSCategory(const std::string& category, std::vector<std::string>& out) const
{
    for (const auto& [key, entry] : entriesOf(mb_to_w(category)))
        out.push_back(w_to_mb(entry.text));
}

const Table::Category& Table::entriesOf(const std::wstring& category) const
{
    // A lasting empty category lets this return a reference for unknown names, and callers can
    // loop or search without a special case.
    static const Category none;
    const auto found = mCategories.find(category);
    return found == mCategories.end() ? none : found->second;
}

const Table::Entry* Table::find(const std::wstring& category, const std::wstring& key) const
{
    const Category& entries = entriesOf(category);
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const Table::Category::value_type* Table::findByIndex(const std::wstring& category, unsigned int index) const
{
    // Entries are stored by key, so an index takes a linear search. The loop variable must be a
    // reference, since its address is returned.
    for (const auto& keyAndEntry : entriesOf(category)) {
        // Compares by value across signedness, so a negative index could not match a large
        // unsigned one.
        if (std::cmp_equal(keyAndEntry.second.index, index))
            return &keyAndEntry;
    }
    return nullptr;
}

} // namespace Tavon::Ardenix::Utility::String
