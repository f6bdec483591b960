#pragma once

#include "DataBinding/Client/WString.h"
#include "Platform/Foundation/File.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavon::Ardenix::DataBinding {
class IDataSource;
}

namespace Tavon::Ardenix::Utility::XML {
class Document;
class Node;
} // namespace Tavon::Ardenix::Utility::XML

namespace Tavon::Ardenix::Framework {

/// One file of presets: named snapshots of a fixed set of the host's data sources.
///
///     <presets ID="Brush">
///         <preset-format><datasource name="opacity"/></preset-format>
///         <preset-list protected="true">
///             <preset name="Soft" default="true"><datasource name="opacity">0.25</datasource></preset>
///         </preset-list>
///         <preset-list/>
///     </presets>
///
/// Protected lists and formats are never changed. Every change is saved at once; one that cannot be saved is logged,
/// stays in memory and goes out with the next save. A file that is missing or malformed has no presets, and is never
/// written: a change asked of a file that is there but cannot be read is refused with a line, and the file kept.
class PresetsSerializer {
public:
    /// The serializer of "<kind>.xml" in the host's presets folder. It lives until the host calls FinalizeInstances().
    static PresetsSerializer* Instance(const std::string& kind);
    static void FinalizeInstances();
    /// Turns a bare file name into its path in the presets folder, if the file is there.
    static void _InitFileName(std::wstring& fileName);

    explicit PresetsSerializer(const std::wstring& fileName);
    /// Saves the file once more if a change to it could not be saved.
    virtual ~PresetsSerializer();

    // These replace the contents of `names`, unless it is null, with names in the order of the file.
    void GetPresetListNames(std::vector<DataBinding::WString>* names) const;
    void GetProtectedPresetListNames(std::vector<DataBinding::WString>* names) const;
    void GetPresetDataSourceNames(std::vector<std::string>* names) const;

    /// The name of the first preset that is marked as the default, or nothing.
    std::wstring getDefault() const;

    /// Changes with every change to the presets, and differs between the files of all serializers ever made: what was
    /// read of a serializer with the same version is still what it holds.
    std::uint64_t version() const { return mVersion; }

    /// Makes presets store one more source. False when they store it already, when every format is protected, when
    /// the file cannot be read, or when it cannot be saved.
    bool AddPresetDataSourceName(const std::string& name);

    /// Writes the first preset of that name into its sources; false when there is none. A stored text that its source
    /// cannot take as a file keeps it (a number not written whole, not finite or beyond the source's type), and a value
    /// for which the host has no source, are skipped, with one line in the log that names the file, the preset, the
    /// texts and why.
    bool SelectNamedPreset(const std::wstring& name);
    /// Writes into `source` what the preset last selected or added holds for the source called `name`, or skips it as
    /// SelectNamedPreset() does.
    void SetDSObjectFromPreset(DataBinding::IDataSource* source, const std::string& name);
    /// Stores the present values of the sources in the unprotected preset of that name, making it if need be. False,
    /// with a line, when the file has no unprotected list or cannot be read; false without one when there is none.
    /// False too when the file cannot be saved now, which the save tells: the change is kept for the next save.
    bool AddNamedPreset(const std::wstring& name);
    /// Whether an unprotected preset of that name was removed. A removal that cannot be saved is undone, with the
    /// save's line, so that the presets are what the file holds; deleteRefused() then tells so.
    bool DeleteNamedPreset(const std::wstring& name);
    /// Whether the last DeleteNamedPreset() found the preset and kept it, since its file could not be saved without it.
    bool deleteRefused() const { return mDeleteRefused; }

private:
    using Node = Utility::XML::Node;
    enum class Protection { Any, Protected, Unprotected };

    std::vector<Node*> sections(const char* element, Protection protection) const;
    std::vector<Node*> presets(Protection protection) const;
    Node* findPreset(const std::wstring& name, Protection protection) const;
    void listPresets(std::vector<DataBinding::WString>* names, Protection protection) const;
    bool save();
    /// The document as text, with what a save of it leaves out, to go back to.
    struct Kept {
        std::string text;
        std::size_t unreadReferences = 0;
        std::vector<std::string> unreadEntities;
        std::size_t documentTypes = 0;
        std::size_t cdataSections = 0;
    };
    Kept keep() const;
    void restore(const Kept& kept);
    /// Whether the file is there, yet could not be read; then the line says that `what` is not saved, once for each.
    bool refuseUnread(const std::string& what);
    /// Why the current preset's value for the source called `name` was not written into `source`; empty when it was,
    /// or when the preset holds none.
    std::string applyEntry(DataBinding::IDataSource* source, const std::string& name);
    void tellSkipped(const std::wstring& preset, const std::vector<std::string>& skipped);
    /// The values that a preset holds, the first for each source, as the document stood when they were looked up.
    struct Entries {
        std::uint64_t changes = 0;
        std::wstring preset;
        std::unordered_map<std::string, Node*> byName;
    };
    /// Those of the first preset of that name, looked up again once the document has changed.
    const Entries& entriesOf(const std::wstring& presetName);
    static std::unordered_map<std::string, Node*> entriesByName(const Node& preset);
    /// Tells, in one line, of what the file holds that no selection reaches: presets without a name or with the name
    /// of one before them, and values that no format names or that repeat one before them.
    void checkContents() const;
    void noteChange();

    std::unique_ptr<Utility::XML::Document> mDocument;
    std::wstring mFileName;
    std::wstring mCurrentPreset;
    std::string mIdentifier;
    /// Counts the changes to the document, which the listeners of a source that a selection writes may make.
    std::uint64_t mChanges = 0;
    std::uint64_t mVersion;
    std::optional<Entries> mEntries;
    /// Whether a change failed to be saved, and is to go out with the next save.
    bool mUnsavedChanges = false;
    bool mDeleteRefused = false;
    /// The new preset whose save failed, where the document held nothing unsaved before it: taking it out again leaves
    /// the document as the file has it, which is then not written.
    std::optional<std::wstring> mUnsavedNewPreset;
    /// The file as it was read or last saved, by which a save knows that another program changed it since.
    std::optional<Platform::FileStamp> mStamp;
    /// Whether something stands at the file's path that could not be read; no change may be saved over it.
    bool mUnreadable = false;
    /// Whether the file as read, which holds what a save leaves out, is kept aside.
    bool mUnreadKeptAside = false;
    /// The changes refused already, which are told once.
    std::set<std::string> mToldRefused;
    /// What was skipped of each preset, which is told once, however often the preset is applied.
    std::set<std::string> mToldSkipped;
};

} // namespace Tavon::Ardenix::Framework
