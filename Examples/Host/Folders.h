#pragma once

#include "Examples/Host/Notices.h"
#include "Platform/Foundation/File.h"
#include "Vantaframe/Public/Host/IFileServices.h"
#include "Vantaframe/Public/Host/IFileTypeServices.h"
#include "Vantaframe/Public/Host/IUserFolders.h"

#include <memory>
#include <vector>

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
    /// The paths are UTF-8. The user's folder is made if it is missing. A user's folder that another program uses, or
    /// whose name is not UTF-8, is refused with a line: nothing is saved in it, and one that is not UTF-8 is not read.
    Folders(const std::string& uiFolder, const std::string& userFolder);
    ~Folders() override;

    /// Whether the user's folder is read at all.
    bool isUserFolderRead() const { return mLibrarysUserFolder == mUserFolder; }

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
    bool isSavingRefused(const std::string& path) const;

    std::string mUIFolder;
    std::string mUserFolder;
    /// The user's folder as the library names it, which differs when its name is not UTF-8.
    std::string mLibrarysUserFolder;
    std::unique_ptr<Platform::FolderClaim> mClaim;
    std::vector<Platform::Handle> mSavesKeptOut;
    /// What the user's folder holds is read and saved only there, whatever links it holds.
    Platform::Handle mLinksKeptIn;
};

} // namespace Tavon::Ardenix::Example
