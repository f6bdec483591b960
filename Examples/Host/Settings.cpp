#include "Examples/Host/Settings.h"

#include "DataBinding/Client/DataSourceSerializer.h"
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XMLUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

constexpr const char* kRootElement = "settings";

/// A name from the file, of which a line shows as much as finds it there.
std::string shown(const std::string& name)
{
    constexpr std::size_t kShown = 60;
    if (name.size() <= kShown)
        return name;
    return w_to_utf8(utf8_to_w(name.substr(0, kShown))) + "...";
}

} // namespace

Settings::Settings()
    : mDocument(std::make_unique<Utility::XML::Document>())
{
    mDocument->create(kRootElement);
    attachSerializer();
}

Settings::~Settings() = default;

bool Settings::loadSettings(const std::string& path)
{
    std::string fault;
    bool loaded = mDocument->load(path, &fault) && mDocument->root();
    // Such as the user's presets, copied to the settings' name: the entries are not read from it, nor saved into it.
    const bool isOtherFile = loaded && mDocument->root()->mNodeName != kRootElement;
    if (isOtherFile)
        fault = "its root element is <" + shown(mDocument->root()->mNodeName) + ">, not <settings>";
    loaded = loaded && !isOtherFile;
    if (!loaded)
        mDocument->create(kRootElement);
    mPath = path;
    attachSerializer();

    // Saving the new settings must not cost the user the old ones.
    mKeepAsideAs.clear();
    mKeepFile = false;
    mKeepLinkAside = false;
    mLeftOut.clear();
    if (!fault.empty()) {
        const std::string why = isOtherFile ? "refused" : "unreadable";
        const std::string refusal = Platform::keepingRefusal(path, why);
        mKeepFile = !refusal.empty();
        if (refusal.empty())
            mKeepAsideAs = why;
        std::error_code error;
        mKeepLinkAside = refusal.empty() && std::filesystem::is_symlink(path, error);
        Platform::log("The settings \"" + path + "\" cannot be read (" + fault + "), and start afresh. "
            + (refusal.empty()
                    ? "The file is kept as \"" + Platform::asideName(path, mKeepAsideAs) + "\" when they are saved."
                    : "The file is left as it is, since " + refusal + '.'));
    } else if (loaded) {
        tellRepeatedEntries();
        // Told when a save leaves it out, which one that leaves the file as it is does not.
        mLeftOut = mDocument->whatASaveLeavesOut();
        if (!mLeftOut.empty())
            mKeepAsideAs = "refused";
    }
    mLoadedText.clear();
    if (loaded)
        mDocument->saveToMemory(mLoadedText);
    mStamp = Platform::stampOf(path);
    return loaded;
}

bool Settings::saveSettings(const std::string& path)
{
    // Settings that nothing changed are left as the user's file has them: its line ends, its encoding. Its comments are
    // written back where they stood when they are saved.
    std::string text;
    Utility::XML::WriteChanges changes;
    mDocument->saveToMemory(text, &changes);
    const bool isLoaded = path == mPath;
    if (mDocument->root()->mChildren.empty() || (isLoaded && text == mLoadedText))
        return true;
    // What could not be read, and cannot be kept aside, has been told; it is not saved over.
    if (isLoaded && mKeepFile)
        return false;
    // What another program wrote in the file since it was read is not saved over.
    const bool isChanged = isLoaded && mKeepAsideAs.empty() && Platform::stampOf(path) != mStamp;
    const std::string keepAsideAs = isChanged ? "changed" : isLoaded ? mKeepAsideAs : std::string();
    Platform::SaveResult saved;
    if (std::string refusal = Utility::XML::refusalOfText(text); !refusal.empty()) {
        saved = Platform::refuseToSave(path, std::move(refusal));
    } else if (isLoaded && mKeepLinkAside && !isChanged) {
        // Once the link is aside, the settings have a place of their own, whether this save takes it or the next.
        saved = Platform::keepFileAside(path, keepAsideAs);
        if (saved) {
            mKeepLinkAside = false;
            mKeepAsideAs.clear();
            saved = Platform::saveFile(path, text);
        }
    } else {
        saved = Platform::saveFile(path, text, keepAsideAs);
    }
    if (saved.isWorthTelling())
        Platform::log("The settings \"" + path + "\" cannot be saved: " + saved.reason() + ".");
    if (!saved)
        return false;
    if (isChanged && !saved.keptAs.empty()) {
        Platform::log("The settings \"" + path
            + "\" were changed by another program since they were read; that file is "
              "kept as \""
            + saved.keptAs + "\".");
    } else if (isLoaded && !mLeftOut.empty() && !saved.keptAs.empty()) {
        Platform::log("The settings \"" + path + "\" hold " + mLeftOut
            + ", which the saved file leaves out; the file as it was is kept as \"" + saved.keptAs + "\".");
    }
    if (!changes.empty())
        Platform::log("The settings \"" + path + "\" are saved " + changes.describe() + ".");
    if (isLoaded) {
        mLoadedText = std::move(text);
        mKeepAsideAs.clear();
        mLeftOut.clear();
        mStamp = Platform::stampOf(path);
    }
    return true;
}

void Settings::tellRepeatedEntries() const
{
    std::set<std::string> names;
    std::set<std::string> told;
    std::vector<std::string> repeated;
    for (const auto& entry : mDocument->root()->mChildren) {
        const std::string& name = entry->mAttributes["name"];
        if (entry->mNodeName == "datasource" && !names.insert(name).second && told.insert(name).second)
            repeated.push_back('\'' + name + '\'');
    }
    if (repeated.empty())
        return;
    Platform::log("The settings \"" + mPath + "\" hold more than one value of " + Platform::fewOf(repeated)
        + "; only the first is read and saved.");
}

void Settings::attachSerializer()
{
    mSerializer = std::make_unique<DataBinding::DataSourceSerializer>(mDocument->root(), mPath);
}

} // namespace Tavon::Ardenix::Example
