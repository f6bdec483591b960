#pragma once

#include "Vantaframe/Public/Host/IFileServices.h"
#include "Vantaframe/Public/Host/IResourceServices.h"
#include "Vantaframe/Public/Host/IUserFolders.h"

#include <utility>
#include <vector>

namespace Tavon::Ardenix::Example {

/// The strings, files and images of the UI folder. One table holds the texts of menus and of everything else.
class ResourceFiles : public virtual IResourceServices, public virtual IFileServices, public virtual IUserFolders {
public:
    /// Adds keys and their texts, in UTF-8, as if a string file listed them in this order.
    void addStrings(const std::string& category, const std::vector<std::pair<std::string, std::string>>& entries);

    Utility::String::Table* stringTable() override;
    Utility::String::Table* menuStringTable() override;
    bool findResourceFile(const TVXStringUTF8& name, TVXStringUTF8& path, bool flag) override;
    bool findImageFile(const TVXStringUTF8& name, TVXStringUTF8& path) override;
    bool loadImage(const TVXStringUTF8& name, Utility::ImageBuffer& image, bool invert) override;
};

} // namespace Tavon::Ardenix::Example
