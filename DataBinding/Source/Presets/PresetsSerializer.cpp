#include "DataBinding/Client/PresetsSerializer.h"

#include "DataBinding/Client/IDataSource.h"
#include "DataBinding/Client/PresetObjectList.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XmlDocument.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <map>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSourceSerializable;

namespace {

constexpr const char* kFormatElement = "preset-format";
constexpr const char* kListElement = "preset-list";
constexpr const char* kPresetElement = "preset";
constexpr const char* kSourceElement = "datasource";
constexpr const char* kNameAttribute = "name";

using Registry = std::map<std::wstring, std::unique_ptr<PresetsSerializer>>;

/// Never destroyed: a serializer saves as it dies, which only the host may bring about.
Registry& instances()
{
    static Registry& serializers = *new Registry;
    return serializers;
}

bool isMarked(const Utility::XML::Node& node, const char* attribute)
{
    return node.mAttributes[attribute] == "true";
}

/// Enough of a stored text to find it in the file.
std::string excerpt(const std::string& text)
{
    constexpr std::size_t kLongest = 60;
    return text.size() <= kLongest ? text : w_to_utf8(utf8_to_w(text.substr(0, kLongest))) + "...";
}

} // namespace

PresetsSerializer* PresetsSerializer::Instance(const std::string& kind)
{
    std::wstring fileName = mb_to_w(kind) + L".xml";
    _InitFileName(fileName);
    auto& serializer = instances()[fileName];
    if (!serializer)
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
{
    // What was read of a malformed file must not be saved over it.
    if (mDocument->load(mFileName) && mDocument->root())
        mIdentifier = mDocument->root()->mAttributes["ID"];
    else
        mDocument.reset();
}

PresetsSerializer::~PresetsSerializer()
{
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
    std::vector<std::string> names;
    GetPresetDataSourceNames(&names);
    const std::vector<Node*> formats = sections(kFormatElement, Protection::Unprotected);
    if (formats.empty() || std::ranges::find(names, name) != names.end())
        return false;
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
    for (const std::string& sourceName : PresetObjectList::instance(mIdentifier)->getPresetNames()) {
        SetDSObjectFromPreset(DataBinding::findDataSource(sourceName), sourceName);
        mCurrentPreset = selected;
    }
    return true;
}

void PresetsSerializer::SetDSObjectFromPreset(DataBinding::IDataSource* source, const std::string& name)
{
    auto* serializable = dynamic_cast<IDataSourceSerializable*>(source);
    Node* preset = findPreset(mCurrentPreset, Protection::Any);
    if (!serializable || !serializable->isSerializable() || !preset)
        return;
    const Node* entry = preset->mChildren.get(kSourceElement, kNameAttribute, name, false);
    if (!entry)
        return;
    try {
        serializable->fromString(utf8_to_w(entry->mNodeValue));
    } catch (const TavPref::Detail::BadConversion&) {
        // One damaged value must not cost the preset, nor the dialog that applies it, all the others.
        Platform::log(w_to_utf8(mFileName) + ": the preset \"" + w_to_utf8(mCurrentPreset) + "\" holds \""
            + excerpt(entry->mNodeValue) + "\" for \"" + name + "\", which cannot be read; it is skipped.");
    }
}

void PresetsSerializer::AddNamedPreset(const std::wstring& name)
{
    mCurrentPreset = name;
    const std::vector<Node*> lists = sections(kListElement, Protection::Unprotected);
    if (lists.empty())
        return;

    Node* preset = findPreset(name, Protection::Unprotected);
    if (!preset)
        preset = lists.front()->mChildren.get(kPresetElement, kNameAttribute, w_to_utf8(name), true);
    for (IDataSourceSerializable* source : PresetObjectList::instance(mIdentifier)->getPresetSources()) {
        if (!source)
            continue;
        std::wstring text;
        source->toString(text);
        preset->mChildren.get(kSourceElement, kNameAttribute, source->getName(), true)->mNodeValue = w_to_utf8(text);
    }
    save();
}

bool PresetsSerializer::DeleteNamedPreset(const std::wstring& name)
{
    const std::string utf8Name = w_to_utf8(name);
    bool removed = false;
    for (Node* list : sections(kListElement, Protection::Unprotected)) {
        while (list->mChildren.remove(kPresetElement, kNameAttribute, utf8Name))
            removed = true;
    }
    if (removed)
        save();
    return removed;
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

bool PresetsSerializer::save() const
{
    return mDocument && mDocument->save(mFileName);
}

} // namespace Tavon::Ardenix::Framework
