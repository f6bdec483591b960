#include "DataBinding/Client/PresetsSerializer.h"

#include "DataBinding/Client/IDataSource.h"
#include "DataBinding/Client/PresetObjectList.h"
#include "DataBinding/Source/Presets/PresetsText.h"
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XmlDocument.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSourceSerializable;
using namespace PresetsText;

namespace {

using Registry = std::map<std::wstring, std::unique_ptr<PresetsSerializer>>;

/// Never destroyed: a serializer saves as it dies, which only the host may bring about.
Registry& instances()
{
    static Registry& serializers = *new Registry;
    return serializers;
}

/// The longest name that a kind's file may have: a save writes the file first under a name 15 bytes longer, and keeps
/// aside one that it cannot save over under a name a few bytes longer, within the 255 bytes that a name may have.
constexpr std::size_t kLongestFileName = 255 - 16;

/// A presets folder that is something else is no place to look for presets in, and the user should know.
void checkFolder(const std::wstring& folder, const std::string& kind)
{
    std::error_code error;
    const auto status = std::filesystem::status(w_to_utf8(folder), error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        Platform::log("The presets folder " + w_to_utf8(folder) + " is not a folder, so the presets of \"" + kind
            + "\" cannot be read.");
    }
}

std::uint64_t nextVersion()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

void PresetsSerializer::noteChange()
{
    mUnsavedNewPreset.reset();
    ++mChanges;
    mVersion = nextVersion();
}

PresetsSerializer* PresetsSerializer::Instance(const std::string& kind)
{
    std::wstring fileName = mb_to_w(kind) + L".xml";
    _InitFileName(fileName);
    auto& serializer = instances()[fileName];
    if (serializer)
        return serializer.get();
    // A kind, which a UI file or another presets file names, is the name of a file in the presets folder, and leads
    // nowhere else: such a kind has no presets, and nothing is saved for it.
    if (kind.find('/') != std::string::npos) {
        Platform::log("The presets of \"" + excerpt(kind) + "\" are neither read nor saved: their file would be \""
            + w_to_utf8(fileName) + "\", but a kind of presets has its file in the presets folder itself.");
        serializer = std::make_unique<PresetsSerializer>(std::wstring());
        return serializer.get();
    }
    if (const std::size_t length = kind.size() + std::string_view(".xml").size(); length > kLongestFileName) {
        Platform::log("The presets of \"" + excerpt(kind) + "\" are neither read nor saved: their file \""
            + w_to_utf8(fileName) + "\" has a name of " + std::to_string(length)
            + " bytes, and a kind of presets has a file of at most " + std::to_string(kLongestFileName)
            + ", so that its saves can name their own files beside it.");
        serializer = std::make_unique<PresetsSerializer>(std::wstring());
        return serializer.get();
    }
    checkFolder(_AppServices()->presetsFolder(), kind);
    serializer = std::make_unique<PresetsSerializer>(fileName);
    return serializer.get();
}

void PresetsSerializer::FinalizeInstances()
{
    while (!instances().empty())
        instances().erase(instances().begin());
}

void PresetsSerializer::_InitFileName(std::wstring& fileName)
{
    if (fileName.empty())
        return;
    // Never a name relative to wherever the program was started: what is missing there is missing.
    fileName = _AppServices()->presetsFolder() + L'/' + fileName;
}

PresetsSerializer::PresetsSerializer(const std::wstring& fileName)
    : mDocument(std::make_unique<Utility::XML::Document>())
    , mFileName(fileName)
    , mVersion(nextVersion())
{
    // What was read of a malformed file must not be saved over it.
    if (mDocument->load(mFileName) && mDocument->root()) {
        mIdentifier = mDocument->root()->mAttributes["ID"];
        mStamp = Platform::stampOf(w_to_utf8(mFileName));
        checkContents();
    } else {
        mDocument.reset();
        std::error_code error;
        mUnreadable =
            !mFileName.empty() && std::filesystem::exists(std::filesystem::symlink_status(w_to_utf8(mFileName), error));
    }
}

PresetsSerializer::~PresetsSerializer()
{
    // A file that nothing changed is left as the user has it, with whatever the reader does not keep.
    if (mUnsavedChanges)
        save();
}

void PresetsSerializer::GetPresetListNames(std::vector<DataBinding::WString>* names) const
{
    listPresets(names, Protection::Any);
}

void PresetsSerializer::GetProtectedPresetListNames(std::vector<DataBinding::WString>* names) const
{
    listPresets(names, Protection::Protected);
}

void PresetsSerializer::GetPresetDataSourceNames(std::vector<std::string>* names) const
{
    if (!names)
        return;
    names->clear();
    for (const Node* format : sections(kFormatElement, Protection::Any))
        std::ranges::move(format->mChildren.getAll_string(kSourceElement, kNameAttribute), std::back_inserter(*names));
}

std::wstring PresetsSerializer::getDefault() const
{
    for (const Node* preset : presets(Protection::Any)) {
        if (isMarked(*preset, "default"))
            return utf8_to_w(preset->mAttributes[kNameAttribute]);
    }
    return {};
}

bool PresetsSerializer::AddPresetDataSourceName(const std::string& name)
{
    if (refuseUnread("The new source \"" + excerpt(name) + "\" of the presets"))
        return false;
    std::vector<std::string> names;
    GetPresetDataSourceNames(&names);
    const std::vector<Node*> formats = sections(kFormatElement, Protection::Unprotected);
    if (formats.empty() || std::ranges::find(names, name) != names.end())
        return false;
    noteChange();
    formats.front()->mChildren.create(kSourceElement)->mAttributes.set(kNameAttribute, name);
    return save();
}

bool PresetsSerializer::SelectNamedPreset(const std::wstring& name)
{
    if (name.empty() || !findPreset(name, Protection::Any))
        return false;

    // The listeners of each source may select or delete presets, change the text that `name` refers to, or destroy
    // other sources. So nothing is kept from one source to the next but names.
    const std::wstring selected = name; // NOLINT(performance-unnecessary-copy-initialization)
    mCurrentPreset = selected;
    std::vector<std::string> skipped;
    for (const std::string& sourceName : PresetObjectList::instance(mIdentifier)->getPresetNames()) {
        if (std::string fault = applyEntry(DataBinding::findDataSource(sourceName), sourceName); !fault.empty())
            skipped.push_back(std::move(fault));
        mCurrentPreset = selected;
    }
    tellSkipped(selected, skipped);
    return true;
}

void PresetsSerializer::SetDSObjectFromPreset(DataBinding::IDataSource* source, const std::string& name)
{
    if (std::string fault = applyEntry(source, name); !fault.empty())
        tellSkipped(mCurrentPreset, {std::move(fault)});
}

const PresetsSerializer::Entries& PresetsSerializer::entriesOf(const std::wstring& presetName)
{
    if (mEntries && mEntries->changes == mChanges && mEntries->preset == presetName)
        return *mEntries;
    mEntries = Entries{mChanges, presetName, {}};
    if (const Node* preset = findPreset(presetName, Protection::Any))
        mEntries->byName = entriesByName(*preset);
    return *mEntries;
}

std::unordered_map<std::string, PresetsSerializer::Node*> PresetsSerializer::entriesByName(const Node& preset)
{
    // The first of a name is the one that counts, as checkContents() tells.
    std::unordered_map<std::string, Node*> entries;
    for (const auto& child : preset.mChildren) {
        if (child->mNodeName == kSourceElement)
            entries.try_emplace(child->mAttributes[kNameAttribute], child.get());
    }
    return entries;
}

std::string PresetsSerializer::applyEntry(DataBinding::IDataSource* source, const std::string& name)
{
    // Looked up in the preset's entries by name, since a preset may hold thousands.
    const auto& entries = entriesOf(mCurrentPreset).byName;
    const auto found = entries.find(name);
    if (found == entries.end())
        return {};
    const Node* entry = found->second;
    auto* serializable = dynamic_cast<IDataSourceSerializable*>(source);
    if (!serializable || !serializable->isSerializable())
        return "a value for \"" + name + "\", which no source of the host takes";
    // The source's listeners may change the document.
    const std::string text = entry->mNodeValue;
    try {
        serializable->fromStoredStringIn(w_to_utf8(mFileName), utf8_to_w(text));
    } catch (const TavPref::Detail::BadStoredValue& refused) {
        return "\"" + excerpt(text) + "\" for \"" + name + "\", which " + refused.reason();
    } catch (const TavPref::Detail::BadConversion&) {
        return "\"" + excerpt(text) + "\" for \"" + name + "\", which cannot be read";
    }
    return {};
}

void PresetsSerializer::tellSkipped(const std::wstring& preset, const std::vector<std::string>& skipped)
{
    // One damaged value must not cost the preset, nor the dialog that applies it, all the others.
    if (skipped.empty())
        return;
    std::string line = w_to_utf8(mFileName) + ": the preset \"" + excerpt(w_to_utf8(preset)) + "\" holds "
        + Platform::fewOf(skipped, "; ") + (skipped.size() == 1 ? "; it is skipped." : "; these are skipped.");
    if (mToldSkipped.insert(line).second)
        Platform::log(line);
}

bool PresetsSerializer::AddNamedPreset(const std::wstring& name)
{
    mCurrentPreset = name;
    const std::string refused = "The preset \"" + excerpt(w_to_utf8(name)) + '"';
    if (refuseUnread(refused))
        return false;
    const std::vector<Node*> lists = sections(kListElement, Protection::Unprotected);
    if (lists.empty()) {
        // Such as a file of another kind in the place of the presets.
        const bool hasLists = !sections(kListElement, Protection::Any).empty();
        if (mDocument && mToldRefused.insert(refused).second)
            Platform::log(refused + " is not saved: " + (hasLists ? "every list of presets in \"" : "\"")
                + w_to_utf8(mFileName) + (hasLists ? "\" is protected." : "\" holds no list of presets."));
        return false;
    }

    const bool wasSaved = !mUnsavedChanges;
    noteChange();
    Node* preset = findPreset(name, Protection::Unprotected);
    const bool isNew = !preset;
    if (isNew)
        preset = lists.front()->mChildren.get(kPresetElement, kNameAttribute, w_to_utf8(name), true);
    std::unordered_map<std::string, Node*> entries = entriesByName(*preset);
    for (IDataSourceSerializable* source : PresetObjectList::instance(mIdentifier)->getPresetSources()) {
        if (!source)
            continue;
        std::wstring text;
        source->toString(text);
        const std::string sourceName = source->getName();
        Node*& entry = entries[sourceName];
        if (!entry) {
            entry = preset->mChildren.create(kSourceElement);
            entry->mAttributes.set(kNameAttribute, sourceName);
        }
        entry->mNodeValue = w_to_utf8(text);
    }
    if (save())
        return true;
    if (isNew && wasSaved)
        mUnsavedNewPreset = name;
    return false;
}

bool PresetsSerializer::DeleteNamedPreset(const std::wstring& name)
{
    mDeleteRefused = false;
    const std::string utf8Name = w_to_utf8(name);
    const bool isOnlyUnsaved = mUnsavedNewPreset == name;
    const bool hadUnsavedChanges = mUnsavedChanges;
    // What the document holds now, to go back to when the file cannot be saved without the preset.
    Kept before;
    if (!isOnlyUnsaved && findPreset(name, Protection::Unprotected))
        before = keep();
    bool removed = false;
    noteChange();
    for (Node* list : sections(kListElement, Protection::Unprotected)) {
        while (list->mChildren.remove(kPresetElement, kNameAttribute, utf8Name))
            removed = true;
    }
    if (!removed)
        return false;
    // Without the preset that the file never took, the document is the file again, which is left as the user has it.
    if (isOnlyUnsaved) {
        mUnsavedChanges = false;
        return true;
    }
    if (save())
        return true;
    // The file still holds the preset, and the next start would show it: so does the list, and the quit does not try
    // again behind the user's back.
    restore(before);
    mUnsavedChanges = hadUnsavedChanges;
    mDeleteRefused = true;
    return false;
}

PresetsSerializer::Kept PresetsSerializer::keep() const
{
    Kept kept;
    mDocument->saveToMemory(kept.text);
    kept.unreadReferences = mDocument->mUnreadReferences;
    kept.unreadEntities = mDocument->mUnreadEntities;
    kept.documentTypes = mDocument->mDocumentTypes;
    kept.cdataSections = mDocument->mCdataSections;
    return kept;
}

void PresetsSerializer::restore(const Kept& kept)
{
    if (kept.text.empty() || !mDocument->loadFromMemory(kept.text))
        return;
    // What a save of the file as it was read leaves out is still left out.
    mDocument->mUnreadReferences = kept.unreadReferences;
    mDocument->mUnreadEntities = kept.unreadEntities;
    mDocument->mDocumentTypes = kept.documentTypes;
    mDocument->mCdataSections = kept.cdataSections;
    noteChange();
}

std::vector<PresetsSerializer::Node*> PresetsSerializer::sections(const char* element, Protection protection) const
{
    std::vector<Node*> found;
    if (!mDocument)
        return found;
    for (const auto& child : mDocument->root()->mChildren) {
        const Protection actual = isMarked(*child, "protected") ? Protection::Protected : Protection::Unprotected;
        if (child->mNodeName == element && (protection == Protection::Any || protection == actual))
            found.push_back(child.get());
    }
    return found;
}

std::vector<PresetsSerializer::Node*> PresetsSerializer::presets(Protection protection) const
{
    std::vector<Node*> found;
    for (const Node* list : sections(kListElement, protection)) {
        for (const auto& child : list->mChildren) {
            if (child->mNodeName == kPresetElement)
                found.push_back(child.get());
        }
    }
    return found;
}

PresetsSerializer::Node* PresetsSerializer::findPreset(const std::wstring& name, Protection protection) const
{
    const std::string utf8Name = w_to_utf8(name);
    for (Node* list : sections(kListElement, protection)) {
        if (Node* preset = list->mChildren.get(kPresetElement, kNameAttribute, utf8Name, false))
            return preset;
    }
    return nullptr;
}

void PresetsSerializer::listPresets(std::vector<DataBinding::WString>* names, Protection protection) const
{
    if (!names)
        return;
    names->clear();
    for (const Node* preset : presets(protection))
        names->emplace_back(utf8_to_w(preset->mAttributes[kNameAttribute]));
}

bool PresetsSerializer::refuseUnread(const std::string& what)
{
    if (!mUnreadable)
        return false;
    const std::string file = w_to_utf8(mFileName);
    // Where saves are kept out of the folder, whoever keeps them out has told why, and nothing is saved at all.
    if (Platform::savesRefusal(file).empty() && mToldRefused.insert(what).second)
        Platform::log(what + " is not saved: its file \"" + file + "\" cannot be read, and is kept as it is.");
    return true;
}

bool PresetsSerializer::save()
{
    if (!mDocument)
        return false;
    // What another program wrote in the file since it was read is not saved over, nor what the tree does not hold of
    // it (a document type declaration, a CDATA section, what it refers to that was not read), which the saved file
    // would lack.
    const std::string file = w_to_utf8(mFileName);
    const bool isChanged = Platform::stampOf(file) != mStamp;
    const std::string leftOut = mUnreadKeptAside ? std::string() : mDocument->whatASaveLeavesOut();
    std::string keptAs;
    mUnsavedChanges = !mDocument->save(mFileName, isChanged ? "changed" : !leftOut.empty() ? "refused" : "", &keptAs);
    if (isChanged && !keptAs.empty()) {
        Platform::log("The presets \"" + file
            + "\" were changed by another program since they were read; that file is "
              "kept as \""
            + keptAs + "\".");
    } else if (!leftOut.empty() && !keptAs.empty()) {
        Platform::log("The presets \"" + file + "\" hold " + leftOut
            + ", which the saved file leaves out; the file as it was is kept as \"" + keptAs + "\".");
    }
    if (!mUnsavedChanges) {
        mStamp = Platform::stampOf(file);
        mUnreadKeptAside = mUnreadKeptAside || !leftOut.empty();
    }
    return !mUnsavedChanges;
}

} // namespace Tavon::Ardenix::Framework
