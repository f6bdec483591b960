#pragma once

#include "Examples/Host/Notices.h"
#include "Vantaframe/Public/Host/IFileServices.h"
#include "Vantaframe/Public/Host/IFileTypeServices.h"
#include "Vantaframe/Public/Host/IUserFolders.h"

namespace Tavon::Ardenix::Example {

/// The file system, with the user interface in one folder and what the user makes in another.
///
/// Images are looked for in the UI folder's "Images", then in the UI folder itself. The user's folder holds "Presets"
/// and the second UI folder, "UI".
class Folders : public virtual IFileServices,
                public virtual IUserFolders,
                public virtual IFileTypeServices,
                public virtual Notices {
public:
    /// The paths are UTF-8. The user's folder is made if it is missing.
    Folders(const std::string& uiFolder, const std::string& userFolder);

    /// The full path of a name in the UI folder, in UTF-8.
    std::string uiPath(const std::string& name = {}) const { return mUIFolder + name; }
    /// The full path of a name in the user's folder, in UTF-8.
    std::string userPath(const std::string& name = {}) const { return mUserFolder + name; }

    bool fileExists(const TVXStringUTF8& path) override;
    bool createFolder(const TVXStringUTF8& path) override;
    bool deleteFile(const TVXStringUTF8& path) override;
    std::wstring resolveImagePath(const std::string& name) override;
    std::wstring resolveImagePath(const std::wstring& name) override;
    std::wstring resolveResourcePath(const std::wstring& relativePath) override;
    std::wstring displayPath(const std::wstring& path) override;
    std::wstring uiFolder() override;
    std::wstring userUiFolder() override;

    std::wstring userFolder() override;
    std::wstring presetsFolder() override;

    void setFileType(const TVXStringUTF8& path, FourCharCode type) override;

private:
    std::string mUIFolder;
    std::string mUserFolder;
};

} // namespace Tavon::Ardenix::Example
