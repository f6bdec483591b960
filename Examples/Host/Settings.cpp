#include "Examples/Host/Settings.h"

#include "DataBinding/Client/DataSourceSerializer.h"
#include "Vantakit/Public/VXStringUTF8.h"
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
    const bool loaded = mDocument->load(path) && mDocument->root();
    if (!loaded)
        mDocument->create(kRootElement);
    attachSerializer();
    return loaded;
}

bool Settings::saveSettings(const std::string& path)
{
    return mDocument->root()->mChildren.empty() || mDocument->save(path);
}

void Settings::attachSerializer()
{
    mSerializer = std::make_unique<DataBinding::DataSourceSerializer>(mDocument->root());
}

} // namespace Tavon::Ardenix::Example
