#include "Examples/Host/Settings.h"

#include "DataBinding/Client/DataSourceSerializer.h"
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XMLUtility.h"
#include "Vantakit/Public/XmlDocument.h"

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
        Platform::log("The settings \"" + path + "\" cannot be read (" + fault + "), and start afresh. "
            + (aside ? "The file is kept as \"" + *aside + "\"." : "The file cannot be renamed."));
    }
    return loaded;
}

bool Settings::saveSettings(const std::string& path)
{
    return mDocument->root()->mChildren.empty() || mDocument->save(path);
}

void Settings::attachSerializer()
{
    mSerializer = std::make_unique<DataBinding::DataSourceSerializer>(mDocument->root(), mPath);
}

} // namespace Tavon::Ardenix::Example
