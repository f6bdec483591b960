// How the shortcut-key manager moves its current table to and from files and the host's resource store.

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr FourCharCode kUserSetType = fourCharCode("SCKT");
constexpr FourCharCode kFactorySetType = fourCharCode("SCKD");
/// The host writes this one: the id of the user's set that is active.
constexpr FourCharCode kActiveSetType = fourCharCode("SCKS");
constexpr FourCharCode kKeySetFileType = fourCharCode("TAKS");
// Serves three types alike: the record of the active set, the factory set and the first of the
// user's sets.
constexpr ResourceId kFirstId = 1;
constexpr const char* kFirstUserSetName = "Str#|298_42";
/// Some twenty thousand bindings, far more than there are keys to press.
constexpr std::size_t kLargestKeySetFile = 1 << 20;

// Gives a block back to the host that allocated it, in place of delete. It serves both blocks
// asked for here and those that getResource() hands over.
struct HandleDisposer {
    void operator()(ResourceHandle handle) const { _AppServices()->disposeHandle(handle); }
};
using HostBlock = std::unique_ptr<std::uint8_t, HandleDisposer>;

/// Null when the host gives no block.
HostBlock recordsOf(const ShortcutTable& table)
{
    // Each binding takes 68 bytes, 64 for the GUID and 4 for the code, so three bindings need a
    // block of 204.
    const std::string bytes = KeySetFormats::toRecords(table);
    HostBlock block(_AppServices()->newHandle(bytes.size()));
    if (block)
        std::ranges::copy(bytes, block.get());
    return block;
}

/// Null also when there is nothing to store.
HostBlock createResourceTable(const ShortcutTable* table)
{
    // Null for an empty table makes the callers return early, so a stored set is not overwritten
    // by one without bindings.
    return table && !table->empty() ? recordsOf(*table) : nullptr;
}

// Tells a missing resource from an empty one: nothing when the host has none, an empty string when
// it has one but gives no handle. loadStoredSet() depends on this, as the first leaves the
// bindings alone and the second clears them.
std::optional<std::string> readResource(FourCharCode type, ResourceId id)
{
    ResourceHandle handle = nullptr;
    std::size_t size = 0;
    if (!_AppServices()->getResource(type, id, handle, size))
        return std::nullopt;
    // Takes the handle over before the copy is made, so that it is disposed of on every way out.
    const HostBlock block(handle);
    return block ? std::string(handle, handle + size) : std::string();
}

std::string count(std::size_t number, const std::string& one, const std::string& many)
{
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

/// What a reading left out, as "2 lines that are no binding and 1 line that binds a key bound before"; empty when it
/// left out nothing.
std::string leftOut(const KeySetFormats::TextReading& reading)
{
    std::vector<std::string> parts;
    if (reading.lostLines > 0)
        parts.push_back(count(reading.lostLines, "line that is no binding", "lines that are no binding"));
    if (reading.repeatedKeys > 0) {
        parts.push_back(
            count(reading.repeatedKeys, "line that binds a key bound before", "lines that bind keys bound before"));
    }
    if (reading.cutLines > 0)
        parts.emplace_back("a last line that has no end, as if the file were cut short");
    if (reading.linesPastBound > 0) {
        parts.push_back(count(reading.linesPastBound, "line", "lines") + " after its first "
            + std::to_string(KeySetFormats::kMostBindings) + " keys bound, the most that a key set binds");
    }
    std::string text;
    // Three parts read "a, b and c": nothing goes before the first, a comma before the second,
    // "and" before the last. With two parts the second is the last and gets "and".
    for (std::size_t index = 0; index < parts.size(); ++index)
        text += (index == 0 ? "" : index + 1 == parts.size() ? " and " : ", ") + parts[index];
    if (reading.lineFeedEnds)
        text += " (a key set ends each line with a carriage return)";
    return text;
}

// Gives nothing, and logs why, when the file cannot be read or holds no binding. A file that is
// only partly readable is opened, and the log says what was left out.
std::optional<KeySetFormats::Bindings> readKeySetFile(const std::string& path)
{
    const Platform::FileContents file = Platform::readFile(path, kLargestKeySetFile);
    if (!file) {
        Platform::log("The key set " + path + " cannot be read: " + file.reason() + ".");
        return std::nullopt;
    }
    // Opening a set replaces every shortcut, so one that would bind nothing is refused.
    KeySetFormats::TextReading reading = KeySetFormats::fromText(file.bytes);
    const std::string lost = leftOut(reading);
    if (reading.bindings.empty()) {
        // UTF-16 is asked about before the lost lines, because fromText() stops at its mark with
        // all counts at zero; the file would otherwise be reported merely as holding no binding.
        const std::string why = file.bytes.empty() ? " is empty"
            : reading.wideText                     ? " is UTF-16 text, where a key set is UTF-8"
            : lost.empty()                         ? " holds no binding"
                                                   : " holds no binding (" + lost + ")";
        Platform::log("The key set " + path + why + ", and is not opened.");
        return std::nullopt;
    }
    if (!lost.empty())
        Platform::log("The key set " + path + " is opened without " + lost + ".");
    // The move is written out because a member of a local variable is not moved from by itself;
    // the whole list would be copied.
    return std::move(reading.bindings);
}

} // namespace

void CSCKManager::SaveSet(const TVXStringUTF8& path)
{
    if (!mCurrentTable)
        return;
    // A binding that the file cannot hold is left out, rather than written so that the set reads back otherwise.
    std::size_t leftOut = 0;
    const std::string text = KeySetFormats::toText(*mCurrentTable, &leftOut);
    const Platform::SaveResult saved = Platform::saveFile(path.GetUTF8(), text);
    // Told only once the file is saved; after a failure the reason for that is logged instead.
    if (saved && leftOut > 0) {
        Platform::log("The key set " + std::string(path.GetUTF8()) + " is saved without "
            + count(leftOut, "binding whose command has a name", "bindings whose commands have names")
            + " that a key set cannot hold: a comma, a line end, a zero byte, more than "
            + std::to_string(KeySetFormats::kGuidLength) + " characters or bytes that are not UTF-8.");
    }
    if (saved)
        _AppServices()->setFileType(path, kKeySetFileType);
    else if (saved.isWorthTelling() && path.IsEmpty())
        Platform::log("The key set cannot be saved: " + saved.reason() + ".");
    else if (saved.isWorthTelling())
        Platform::log("The key set " + std::string(path.GetUTF8()) + " cannot be saved: " + saved.reason() + ".");
}

// Returns the resource id under which the set is stored, or kNoKeySet. Each step that can turn the
// set down comes before replaceBindings(), so the current shortcuts survive a refusal.
unsigned CSCKManager::OpenSet(const TVXStringUTF8& path, const TVXStringUTF8& name)
{
    if (!mCurrentTable || path.IsEmpty() || name.IsEmpty())
        return kNoKeySet;
    const auto bindings = readKeySetFile(path.GetUTF8());
    if (!bindings)
        return kNoKeySet;

    // The set is stored first, so that one which the host cannot store changes nothing.
    ShortcutTable table;
    // Of a repeated key the first binding is kept, as _AddHandler() does it, so the stored set and
    // the one put to use agree.
    table.insert(bindings->begin(), bindings->end());
    const HostBlock block = recordsOf(table);
    if (!block)
        return kNoKeySet;
    const ResourceId id = _AppServices()->addResource(block.get(), kUserSetType, name);
    // A negative id means that the host did not store the set.
    if (id < 0)
        return kNoKeySet;
    replaceBindings(*bindings);
    return static_cast<unsigned>(id);
}

// The active set's id is stored with its low byte first: a 5 followed by zero bytes loads set 5.
// If the record is missing or too short, the bindings stay as they are, which at start-up are
// those of the description files.
void CSCKManager::ReadFromSettings()
{
    const auto active = readResource(kActiveSetType, kFirstId);
    if (active && active->size() >= sizeof(ResourceId))
        ReadFromSettings(static_cast<short>(KeySetFormats::fromLittleEndian(active->substr(0, sizeof(ResourceId)))));
}

void CSCKManager::ReadFromSettings(short id)
{
    loadStoredSet(kUserSetType, id);
}

// Changes the current table and the menus only. The user's stored set keeps its bindings until
// WriteToSettings() is called.
void CSCKManager::ResetToFactoryDefault()
{
    loadStoredSet(kFactorySetType, kFirstId);
}

void CSCKManager::WriteToSettings(short id)
{
    const HostBlock block = createResourceTable(mCurrentTable);
    if (!block)
        return;
    // Writes only over a set that already has a name, and passes that name back so that the set
    // keeps it. An id without one is left alone; new sets come from OpenSet().
    if (const TVXStringUTF8 name = _AppServices()->resourceName(kUserSetType, id); !name.IsEmpty())
        _AppServices()->writeResource(block.get(), kUserSetType, id, name);
}

// The factory set is written at each start, so it follows the description files. The user's first
// set is made from the same records only if there is none, so that changes the user saved in it
// are not lost.
void CSCKManager::_SaveFactoryDefault()
{
    const HostBlock block = createResourceTable(mCurrentTable);
    if (!block)
        return;
    IResourceServices& store = *_AppServices();
    store.writeResource(block.get(), kFactorySetType, kFirstId, "Factory");
    if (!store.hasResource(kUserSetType, kFirstId))
        store.writeResource(block.get(), kUserSetType, kFirstId, store.stringTable()->getString(kFirstUserSetName));
}

void CSCKManager::loadStoredSet(FourCharCode type, ResourceId id)
{
    // Without a current table the store is not even asked, since replaceBindings() needs one. A
    // resource shorter than one record gives no bindings, and so unbinds every key.
    if (const auto records = mCurrentTable ? readResource(type, id) : std::nullopt)
        replaceBindings(KeySetFormats::fromRecords(*records));
}

// Swaps the whole table and brings the menus into line. If Crop and Trim had keys and the new set
// binds only Crop, Crop gets its key through _AddHandler() and leaves the list, and Trim remains
// in it for the update at the end.
void CSCKManager::replaceBindings(const KeySetFormats::Bindings& bindings)
{
    MenuFactory& menus = *MenuFactory::instance();
    // A copy, taken before clearSck() makes the factory forget its keys. The GUIDs of the old
    // table are added to it, as an item may be bound there without being among the factory's.
    auto formerlyBound = menus.itemsWithSck();
    // Empties the table while the loop runs over its former content. It has to be empty before the
    // new bindings arrive, because _AddHandler() does not replace a key that is already bound.
    for (const auto& [code, guid] : std::exchange(*mCurrentTable, {}))
        formerlyBound.insert(guid);
    // Has to come before the loop below, or it would wipe out the keys just added.
    menus.clearSck();

    for (const auto& [code, guid] : bindings) {
        _AddHandler(code, guid);
        formerlyBound.erase(guid);
    }
    // Their old keys would go on running them.
    for (const auto& guid : formerlyBound)
        menus.updateMenuSck(guid);
}

} // namespace Tavon::Ardenix::Framework
