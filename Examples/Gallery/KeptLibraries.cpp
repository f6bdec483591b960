/*
 * Restores the contents of the host's libraries from saved lists of item ids, and saves the lists
 * again when the content changes. A list holds the ids in order, joined by semicolons, and is
 * checked against what the libraries held when keepTheLibrariesContent() was called, so the
 * libraries must be filled before that call. The call records the originals, reads one list for
 * each library, rebuilds the libraries if a list differs, and then hooks itself to later changes.
 */
#include "Examples/Gallery/KeptLibraries.h"

#include "Examples/Host/CheckedSource.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

/// As many as a library shows before its view slows down, and as long as a name of the settings may be.
constexpr std::size_t kMostItems = 1000;
constexpr std::size_t kLongestId = 255;
constexpr std::wstring_view kCopy = L" copy";

/// A copy's id is its original's with " copy" after it, and "+"s after that while the id is taken.
struct Origin {
    std::wstring id;
    int copies = 0;
};

// Strips the endings from the back until the original's id is left, and counts the copies on the
// way. "Oak copy+ copy" becomes "Oak copy+", then "Oak", with two copies. "Oak+" also gives "Oak",
// but with no copies.
Origin originOf(std::wstring id)
{
    Origin origin;
    for (;;) {
        while (id.ends_with(L'+'))
            id.pop_back();
        if (!id.ends_with(kCopy))
            break;
        id.resize(id.size() - kCopy.size());
        ++origin.copies;
    }
    origin.id = std::move(id);
    return origin;
}

// An empty text gives no ids, which stands for an empty library. "a;;b" gives an empty id in the
// middle, which contentCheck() refuses, while a semicolon at the very end adds nothing.
std::vector<std::wstring> idsIn(const std::wstring& text)
{
    std::vector<std::wstring> ids;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(L';', start), text.size());
        ids.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

std::wstring idsOf(const Library& library)
{
    std::wstring text;
    for (const auto& item : library.contents())
        text += (text.empty() ? L"" : L";") + item->uniqueId();
    return text;
}

/// The items that the first start gave the libraries, by id, with the picture and name that a copy takes from them.
struct Originals {
    std::set<std::wstring> ids;
    std::map<std::wstring, std::pair<std::wstring, std::vector<std::uint8_t>>> looks;
};

SavedValueCheck<std::wstring> contentCheck(const Originals& originals)
{
    // The originals are captured by reference, so they must outlive each source that holds this
    // check.
    return [&originals](const std::wstring& text) -> const char* {
        const std::vector<std::wstring> ids = idsIn(text);
        // The message below spells the limit out, so it has to change together with kMostItems.
        if (ids.size() > kMostItems)
            return "names more than the 1000 items that a library keeps";
        std::set<std::wstring> seen;
        for (const std::wstring& id : ids) {
            // giveBack() relies on this test: it looks up the original of a copy with at(), which
            // throws for an id that is not there.
            if (id.empty() || id.size() > kLongestId || !originals.ids.contains(originOf(id).id))
                return "names an item that no library of the gallery has";
            if (!seen.insert(id).second)
                return "names an item twice";
        }
        return nullptr;
    };
}

/// Each library gets the items that its list names, in that order, taken from wherever they are now or made anew as
/// copies; what no list names stays where the first start put it.
void giveBack(const std::vector<Library*>& libraries, const std::vector<std::vector<std::wstring>>& lists,
    const Originals& originals)
{
    // Every library is emptied into the pool first, so that an item can go to any library,
    // whichever held it before.
    std::map<std::wstring, std::unique_ptr<LibraryItem>> pool;
    std::vector<std::vector<std::wstring>> firstOrder;
    for (Library* library : libraries) {
        // The ids are copied before anything is taken, since taking items changes the contents
        // that the loop above would be walking.
        std::vector<std::wstring> order;
        for (const auto& item : library->contents())
            order.push_back(item->uniqueId());
        for (const std::wstring& id : order)
            pool[id] = library->takeItem(id);
        firstOrder.push_back(std::move(order));
    }
    std::set<std::wstring> placed;
    for (std::size_t index = 0; index < libraries.size(); ++index) {
        for (const std::wstring& id : lists[index]) {
            // Each check sees one list alone, so two lists can name the same id, for instance when
            // one was refused and fell back to its first contents. The earlier library then gets
            // the item.
            if (!placed.insert(id).second)
                continue;
            if (auto found = pool.find(id); found != pool.end()) {
                libraries[index]->insertItem(std::move(found->second), {});
                pool.erase(found);
            } else if (const Origin origin = originOf(id); origin.copies > 0) {
                const auto& [name, picture] = originals.looks.at(origin.id);
                std::wstring copyName = name;
                // The name grows by one " copy" for each generation, without the "+"s of the id:
                // two copies of "Oak" give "Oak copy copy".
                for (int copy = 0; copy < origin.copies; ++copy)
                    copyName += kCopy;
                libraries[index]->insertItem(std::make_unique<LibraryItem>(id, copyName, picture), {});
            }
        }
    }
    // What is still in the pool was named by no list, and goes back to its first library, after
    // the items that the list put there.
    for (std::size_t index = 0; index < libraries.size(); ++index) {
        for (const std::wstring& id : firstOrder[index]) {
            if (auto found = pool.find(id); found != pool.end() && found->second)
                libraries[index]->insertItem(std::move(found->second), {});
        }
    }
}

} // namespace

void keepTheLibrariesContent(Gallery& gallery)
{
    Host& host = gallery.host();
    const std::vector<Library*> libraries = host.libraries();
    auto& originals = gallery.keep<Originals>();
    // All libraries are recorded before the first list is read, because a list may name an item
    // that began in another library.
    for (Library* library : libraries) {
        for (const auto& item : library->contents()) {
            originals.ids.insert(item->uniqueId());
            originals.looks[item->uniqueId()] = {item->name(), item->picture()};
        }
    }

    std::vector<DataBinding::DataSource<std::wstring>*> kept;
    std::vector<std::vector<std::wstring>> lists;
    bool changed = false;
    for (Library* library : libraries) {
        const std::wstring first = idsOf(*library);
        const std::string name = library->items()->getName() + "-content";
        auto& source = host.addCheckedSource(name, first, contentCheck(originals));
        kept.push_back(&source);
        lists.push_back(idsIn(source.getValue()));
        // A refused or missing value leaves the source at the first contents. If that holds for
        // all of them, no item is touched.
        changed = changed || source.getValue() != first;
    }
    if (changed)
        giveBack(libraries, lists, originals);

    // Set after giveBack(), so that no half-filled library is saved through it. A move alters two
    // libraries, so all are compared, and a source is written only where its list differs.
    host.onContentChanged = [libraries, kept] {
        for (std::size_t index = 0; index < libraries.size(); ++index) {
            if (const std::wstring now = idsOf(*libraries[index]); kept[index]->getValue() != now)
                *kept[index] = now;
        }
    };
}

} // namespace Tavon::Ardenix::Example
