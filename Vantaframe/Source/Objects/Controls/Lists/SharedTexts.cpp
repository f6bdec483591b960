/*
 * Lets controls with the same texts hold one list, and bounds what the lists of the user's files
 * hold together, with a separate total for each kind of control. A list is looked up by its hash
 * and its texts before a new one is made. A new one adds its size to the total, and its deleter
 * takes that off again when the last holder lets go.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/SharedTexts.h"

#include "DataBinding/Client/SharedLists.h"

namespace Tavon::Ardenix::Framework {

namespace {

using DataBinding::findHeldList;
using DataBinding::hashOfList;
using DataBinding::keepHeldList;

/// The texts of the lists made by sharedTextsOfFile() that are held, for each kind of control.
std::size_t sTextsOfFiles[2] = {};

} // namespace

std::shared_ptr<const TextList> sharedTexts(const TextList& texts)
{
    return DataBinding::sharedList(texts);
}

std::shared_ptr<const TextList> sharedTexts(TextList&& texts)
{
    return DataBinding::sharedList(std::move(texts));
}

std::shared_ptr<const TextList> sharedTextsOfFile(TextList&& texts, ListingControls controls)
{
    std::size_t& total = sTextsOfFiles[controls == ListingControls::ComboBoxes ? 0 : 1];
    std::size_t hash = hashOfList(texts);
    if (auto list = findHeldList(hash, texts))
        return list;
    // Each list is cut to the room that is left, so the total never passes the limit and the
    // subtraction cannot wrap. With 199,000 texts held, a list of 5,000 keeps its first 1,000.
    if (const std::size_t room = kMostTextsOfFiles - total; texts.size() > room) {
        texts.resize(room);
        // The shortened list has another hash and may be held already, in which case it adds
        // nothing to the total.
        hash = hashOfList(texts);
        if (auto list = findHeldList(hash, texts))
            return list;
    }
    // Kept by value for the deleter, since the texts are moved away. The total is an element of a
    // static array, so the deleter can still reach it long after this function returns.
    const std::size_t count = texts.size();
    total += count;
    return keepHeldList(
        hash, std::shared_ptr<const TextList>(new TextList(std::move(texts)), [count, &total](const TextList* list) {
            total -= count;
            delete list;
        }));
}

std::string keptOfFileSaying(ListingControls controls, std::size_t kept, std::size_t count)
{
    const bool combo = controls == ListingControls::ComboBoxes;
    const std::string control = combo ? "combo box" : "list box";
    const std::string bound = ": the " + control + "es of the user's files list at most "
        + std::to_string(kMostTextsOfFiles) + " items together";
    // The room can be taken whole by those before it, which list all that they hold.
    if (kept == 0)
        return "the " + control + " lists none of its " + std::to_string(count) + " items" + bound
            + ", which those before it hold already.";
    return "the " + control + " lists only the first " + std::to_string(kept) + " of its " + std::to_string(count)
        + " items" + bound + ".";
}

} // namespace Tavon::Ardenix::Framework
