#include "Examples/Host/Folders.h"

#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <filesystem>

namespace Tavon::Ardenix::Example {

namespace fs = std::filesystem;

namespace {

std::string withSeparator(const std::string& folder)
{
    return folder.ends_with('/') ? folder : folder + '/';
}

bool pathExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool makeFolder(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

} // namespace

Folders::Folders(const std::string& uiFolder, const std::string& userFolder)
    : mUIFolder(withSeparator(uiFolder))
    , mUserFolder(withSeparator(userFolder))
{
    makeFolder(mUserFolder);
}

bool Folders::fileExists(const TVXStringUTF8& path)
{
    return pathExists(path.StrGet());
}

bool Folders::createFolder(const TVXStringUTF8& path)
{
    return makeFolder(path.StrGet());
}

bool Folders::deleteFile(const TVXStringUTF8& path)
{
    std::error_code error;
    return fs::remove(path.StrGet(), error);
}

std::wstring Folders::resolveImagePath(const std::string& name)
{
    if (name.empty())
        return {};
    for (const char* folder : {"Images", ""}) {
        // An absolute name replaces what it is appended to.
        const fs::path path = fs::path(uiPath(folder)) / name;
        if (pathExists(path))
            return utf8_to_w(path.string());
    }
    return {};
}

std::wstring Folders::resolveImagePath(const std::wstring& name)
{
    return resolveImagePath(w_to_utf8(name));
}

std::wstring Folders::resolveResourcePath(const std::wstring& relativePath)
{
    return uiFolder() + relativePath;
}

std::wstring Folders::displayPath(const std::wstring& path)
{
    const std::wstring home = userFolder();
    return path.starts_with(home) ? L"~/" + path.substr(home.size()) : path;
}

std::wstring Folders::uiFolder()
{
    return utf8_to_w(mUIFolder);
}

std::wstring Folders::userUiFolder()
{
    return userFolder() + L"UI/";
}

std::wstring Folders::userFolder()
{
    return utf8_to_w(mUserFolder);
}

std::wstring Folders::presetsFolder()
{
    return userFolder() + L"Presets";
}

void Folders::setFileType(const TVXStringUTF8& path, FourCharCode type)
{
    std::string characters;
    for (int shift = 24; shift >= 0; shift -= 8)
        characters += static_cast<char>(type >> shift);
    notice("setFileType", {path.StrGet(), characters});
}

} // namespace Tavon::Ardenix::Example
