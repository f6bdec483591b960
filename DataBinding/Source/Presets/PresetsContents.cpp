// What the reading of a presets file tells of what no selection can reach.
#include "DataBinding/Client/PresetsSerializer.h"

#include "DataBinding/Source/Presets/PresetsText.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <set>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework {

using namespace PresetsText;

// Runs once the constructor has loaded a document with a root, and only reports: it walks the
// lists in document order, counts what the lookups by first name would pass over, and logs the
// faults as one line.
void PresetsSerializer::checkContents() const
{
    // Such as a file of settings in the place of the presets.
    if (sections(kFormatElement, Protection::Any).empty() && sections(kListElement, Protection::Any).empty()) {
        // Without this return, a file of another kind would be walked for nothing. If just one of
        // the two is missing the check goes on, so a list without any format has all its sources
        // reported as strangers.
        Platform::log(w_to_utf8(mFileName) + ": it holds neither a preset-format nor a preset-list, so it has no "
            + "presets to choose, and takes none.");
        return;
    }
    std::vector<std::string> formats;
    // Protected formats count here too, so a source named in one of them is no stranger.
    GetPresetDataSourceNames(&formats);
    const std::set<std::string> stored(formats.begin(), formats.end());
    std::size_t unnamed = 0;
    std::size_t namedAgain = 0;
    std::size_t valuesAgain = 0;
    // The set keeps a source from being told twice, while the vector keeps the order in which the
    // file first names them.
    std::set<std::string> strange;
    std::vector<std::string> strangers;
    // A mark is "true" or nothing: one that means otherwise to the user, such as "yes", is no mark.
    std::vector<std::string> loose;
    // A missing attribute passes, but an empty one is reported, as is "True": isMarked() compares
    // with exactly "true".
    const auto checkMark = [&loose](const Node& node, const char* attribute, const std::string& what) {
        const auto mark = node.mAttributes.find(attribute);
        if (mark != node.mAttributes.end() && mark->second != "true" && mark->second != "false")
            loose.push_back('"' + std::string(attribute) + "\" of " + what + " \"" + excerpt(mark->second) + '"');
    };
    for (const Node* format : sections(kFormatElement, Protection::Any))
        checkMark(*format, "protected", "a preset-format");
    // A preset is chosen by its name, and the first of a name in any list is the one chosen; and a preset whose name
    // a protected one has cannot be deleted by it.
    std::set<std::string> inEarlierLists;
    // Gathered before the main walk, because a protected list may come after the unprotected one
    // whose preset shares its name.
    std::set<std::string> protectedNames;
    for (const Node* preset : presets(Protection::Protected)) {
        if (const auto name = preset->mAttributes.find(kNameAttribute); name != preset->mAttributes.end())
            protectedNames.insert(name->second);
    }
    std::size_t namedInAnEarlierList = 0;
    std::size_t namedAsProtected = 0;
    std::size_t namedAsAnEarlierProtected = 0;
    for (const Node* list : sections(kListElement, Protection::Any)) {
        checkMark(*list, "protected", "a preset-list");
        const bool isProtected = isMarked(*list, "protected");
        // Names are compared within their own list first, and join inEarlierLists when the list is
        // done. Otherwise a repeat inside one list would look like a name from an earlier one.
        std::set<std::string> names;
        for (const auto& preset : list->mChildren) {
            if (preset->mNodeName != kPresetElement)
                continue;
            checkMark(*preset, "default", "the preset \"" + excerpt(preset->mAttributes[kNameAttribute]) + '"');
            const std::string& name = preset->mAttributes[kNameAttribute];
            unnamed += name.empty() ? 1 : 0;
            // The test for an empty name comes first, so nameless presets are counted in unnamed
            // and never as repeats of each other.
            const bool isRepeat = !name.empty() && !names.insert(name).second;
            namedAgain += isRepeat ? 1 : 0;
            // A preset adds to at most one of the three counts below. With "Warm" in a protected
            // list and then in an unprotected one, the second is both chosen elsewhere and kept by
            // protection, so it goes to namedAsAnEarlierProtected. With the lists the other way
            // round, the unprotected one goes to namedAsProtected and the protected one to
            // namedInAnEarlierList.
            const bool isChosenElsewhere = !name.empty() && !isRepeat && inEarlierLists.contains(name);
            const bool isKeptByProtection = !name.empty() && !isProtected && protectedNames.contains(name);
            namedAsAnEarlierProtected += isChosenElsewhere && isKeptByProtection ? 1 : 0;
            namedInAnEarlierList += isChosenElsewhere && !isKeptByProtection ? 1 : 0;
            namedAsProtected += !isChosenElsewhere && isKeptByProtection ? 1 : 0;
            // Starts afresh for each preset, since presets normally give values for the same
            // sources.
            std::set<std::string> sources;
            for (const auto& entry : preset->mChildren) {
                if (entry->mNodeName != kSourceElement)
                    continue;
                const std::string& source = entry->mAttributes[kNameAttribute];
                // Counts the entries that entriesByName() passes over: three values for one source
                // add 2.
                valuesAgain += sources.insert(source).second ? 0 : 1;
                if (!stored.contains(source) && strange.insert(source).second)
                    strangers.push_back(source);
            }
        }
        // Must follow the walk of the list, so that the next lists see these names and this one
        // did not.
        inEarlierLists.insert(names.begin(), names.end());
    }

    std::vector<std::string> faults;
    if (unnamed > 0)
        faults.push_back(count(unnamed, "preset has no name", "presets have no name") + ", and cannot be chosen");
    if (namedAgain > 0) {
        faults.push_back(count(namedAgain, "preset has the name of one before it in its list",
                             "presets have the names of ones before them in their lists")
            + ", and cannot be chosen");
    }
    if (namedInAnEarlierList > 0) {
        faults.push_back(count(namedInAnEarlierList, "preset has the name of one in a list before its own",
                             "presets have the names of ones in lists before their own")
            + ", and cannot be chosen");
    }
    if (namedAsAnEarlierProtected > 0) {
        faults.push_back(
            count(namedAsAnEarlierProtected, "preset has the name of a protected one in a list before its own",
                "presets have the names of protected ones in lists before their own")
            + ": it cannot be chosen, and a preset control does not delete it");
    }
    if (namedAsProtected > 0) {
        faults.push_back(count(namedAsProtected, "preset has the name of a protected one",
                             "presets have the names of protected ones")
            + ", and a preset control does not delete it");
    }
    if (valuesAgain > 0) {
        faults.push_back(count(valuesAgain, "value is", "values are")
            + " given for a source that its preset gave a value for before, and never applied");
    }
    if (!strangers.empty()) {
        std::vector<std::string> quoted;
        for (const std::string& source : strangers)
            quoted.push_back('"' + excerpt(source) + '"');
        faults.push_back("presets hold values for " + Platform::fewOf(quoted)
            + ", which no preset-format names, and which are never applied");
    }
    if (!loose.empty()) {
        faults.push_back(Platform::fewOf(loose) + (loose.size() == 1 ? " is" : " are")
            + " neither \"true\" nor \"false\", and taken as false");
    }
    // A file without faults logs nothing.
    if (!faults.empty())
        Platform::log(w_to_utf8(mFileName) + ": " + joined(faults, "; ") + ".");
}

} // namespace Tavon::Ardenix::Framework
