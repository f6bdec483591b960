#include "Examples/Host/ResourceFiles.h"

#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XmlDocument.h"

namespace Tavon::Ardenix::Example {

void ResourceFiles::addStrings(
    const std::string& category, const std::vector<std::pair<std::string, std::string>>& entries)
{
    Utility::XML::Document document;
    Utility::XML::Node* root = document.create("category");
    root->mAttributes.set("key", category);
    for (const auto& [key, text] : entries) {
        Utility::XML::Node* entry = root->mChildren.create("string");
        entry->mAttributes.set("key", key);
        entry->mAttributes.set("value", text);
    }

    // A table takes its texts from files only.
    const TVXStringUTF8 path(userFolder() + L"AddedStrings.xml");
    if (document.save(path))
        stringTable()->load(path, false, false);
    deleteFile(path);
}

Utility::String::Table* ResourceFiles::stringTable()
{
    return Utility::String::Table::instance();
}

Utility::String::Table* ResourceFiles::menuStringTable()
{
    return stringTable();
}

bool ResourceFiles::findResourceFile(const TVXStringUTF8& name, TVXStringUTF8& path, bool)
{
    const std::wstring wideName = name.GetWide();
    const TVXStringUTF8 candidate(wideName.starts_with(L'/') ? wideName : resolveResourcePath(wideName));
    if (wideName.empty() || !fileExists(candidate))
        return false;
    path = candidate;
    return true;
}

bool ResourceFiles::findImageFile(const TVXStringUTF8& name, TVXStringUTF8& path)
{
    const std::wstring found = resolveImagePath(std::string(name.StrGet()));
    if (found.empty())
        return false;
    path = found;
    return true;
}

bool ResourceFiles::loadImage(const TVXStringUTF8& name, Utility::ImageBuffer& image, bool invert)
{
    TVXStringUTF8 path;
    if (!findImageFile(name, path) || !image.fromFile(path))
        return false;
    if (invert)
        image.makeColorized(0, true);
    return true;
}

} // namespace Tavon::Ardenix::Example
