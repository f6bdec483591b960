#pragma once

#include "Vantaframe/Public/Host/Forward.h"

#include <string>

namespace Tavon::Ardenix {

/// The file system, and the places in it where the host keeps its user interface.
class IFileServices {
public:
    virtual ~IFileServices() = default;

    /// True for a file or a folder. The framework asks before it reads any XML file.
    virtual bool fileExists(const TVXStringUTF8& path) = 0;
    /// Makes the folder for the user's layouts. True when it exists afterwards.
    virtual bool createFolder(const TVXStringUTF8& path) = 0;
    /// Removes one of the user's layouts. True when the file was removed.
    virtual bool deleteFile(const TVXStringUTF8& path) = 0;

    /// The full path of an image, or of a folder of images such as "ToolTips". Empty when there is none.
    virtual std::wstring resolveImagePath(const std::string& name) = 0;
    virtual std::wstring resolveImagePath(const std::wstring& name) = 0;
    /// The full path of a resource file or folder such as "data-sources", with no '/' added at the end.
    virtual std::wstring resolveResourcePath(const std::wstring& relativePath) = 0;
    /// The text under which the user sees a path.
    virtual std::wstring displayPath(const std::wstring& path) = 0;

    /// The folder of the stock user interface: templates, themes, layouts and "ItemData.xml". Ends in '/'.
    virtual std::wstring uiFolder() = 0;
    /// A second such folder, whose themes are read after those of the first.
    virtual std::wstring userUiFolder() = 0;
};

} // namespace Tavon::Ardenix
