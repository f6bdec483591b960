#include "Examples/Host/Settings.h"

#include "DataBinding/Client/DataSourceSerializer.h"
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XMLUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

constexpr const char* kRootElement = "settings";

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
    using Utility::XML::Document;
    mDocument->setRoot(nullptr);
    std::string fault;
    const bool loaded = Utility::XML::parseXML(nullptr, path, Document::XMLTagStart, Document::XMLTagEnd,
                            Document::XMLText, mDocument.get(), &fault)
        && mDocument->root();
    if (!loaded)
        mDocument->create(kRootElement);
    mPath = path;
    attachSerializer();

    // Saving the new settings must not cost the user the old ones.
    if (!fault.empty()) {
        const auto aside = Platform::setAside(path);
        const std::string refusal = Platform::savesRefusal(path);
        Platform::log("The settings \"" + path + "\" cannot be read (" + fault + "), and start afresh. "
            + (aside                  ? "The file is kept as \"" + *aside + "\"."
                    : refusal.empty() ? "The file cannot be renamed."
                                      : "The file is left as it is, since " + refusal + '.'));
    } else if (loaded) {
        tellRepeatedEntries();
    }
    mLoadedText.clear();
    if (loaded)
        mDocument->saveToMemory(mLoadedText);
    return loaded;
}

bool Settings::saveSettings(const std::string& path)
{
    // Settings that nothing changed are left as the user's file has them: its comments, its line ends, its encoding.
    std::string text;
    mDocument->saveToMemory(text);
    if (mDocument->root()->mChildren.empty() || (path == mPath && text == mLoadedText))
        return true;
    if (!mDocument->save(path))
        return false;
    if (path == mPath)
        mLoadedText = std::move(text);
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
