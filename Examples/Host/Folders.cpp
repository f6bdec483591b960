#include "Examples/Host/Folders.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace Tavon::Ardenix::Example {

namespace fs = std::filesystem;

namespace {

std::string withSeparator(const std::string& folder)
{
    return folder.ends_with('/') ? folder : folder + '/';
}

/// The length of the UTF-8 sequence that starts `text`, or 0 when it is none.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    const std::size_t length = first >= 0xC2 && first <= 0xDF ? 2
        : first >= 0xE0 && first <= 0xEF                      ? 3
        : first >= 0xF0 && first <= 0xF4                      ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and what lies past U+10FFFF.
    const unsigned char second = byte(1);
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) || (first == 0xF0 && second < 0x90)
        || (first == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

/// The text with every byte that is no UTF-8 replaced, as the library's wide strings have it.
std::string asUTF8(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        result += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(0, length);
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

/// A link that leads nowhere is there too, so that reading it tells why it cannot be read.
/// What the system will not show, such as a file in a folder that this program may not look into, is taken for missing
/// as a file that is not there, but not without a word: the folder that keeps it out is told once.
bool entryExists(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error == std::errc::permission_denied)
        Platform::tellFolderKeptOut(path.parent_path().string());
    return fs::exists(status);
}

bool makeFolder(const fs::path& path)
{
    return static_cast<bool>(Platform::makeFolder(path.string()));
}

} // namespace

Folders::Folders(const std::string& uiFolder, const std::string& userFolder)
    : mUIFolder(withSeparator(uiFolder))
    , mUserFolder(withSeparator(userFolder))
    // The library names its files by wide strings, in which what is no UTF-8 would name another folder.
    , mLibrarysUserFolder(asUTF8(mUserFolder))
{
    if (mLibrarysUserFolder != mUserFolder) {
        Platform::log("The user's folder \"" + mUserFolder
            + "\" is not used: its name is not UTF-8, so nothing is read from it or saved in it.");
        mSavesKeptOut.push_back(Platform::keepSavesOut(mUserFolder));
        mSavesKeptOut.push_back(Platform::keepSavesOut(mLibrarysUserFolder));
        return;
    }
    if (const Platform::SaveResult made = Platform::makeFolder(mUserFolder); !made) {
        Platform::log("The user's folder \"" + mUserFolder + "\" cannot be made (" + Platform::makingReason(made)
            + "), so nothing is saved in it.");
        mSavesKeptOut.push_back(Platform::keepSavesOut(mUserFolder));
        return;
    }
    mLinksKeptIn = Platform::keepLinksIn(mUserFolder);
    mClaim = std::make_unique<Platform::FolderClaim>(mUserFolder);
    if (mClaim->isInUse()) {
        Platform::log("The user's folder \"" + mUserFolder
            + "\" is in use by another program, so nothing is saved in it while this one runs.");
    }
}

Folders::~Folders() = default;

bool Folders::isSavingRefused(const std::string& path) const
{
    const bool isRefused = !isUserFolderRead() || (mClaim && mClaim->isInUse());
    return isRefused && (path.starts_with(mUserFolder) || path.starts_with(mLibrarysUserFolder));
}

bool Folders::fileExists(const TVXStringUTF8& path)
{
    return entryExists(path.StrGet());
}

bool Folders::createFolder(const TVXStringUTF8& path)
{
    return !isSavingRefused(path.StrGet()) && makeFolder(path.StrGet());
}

bool Folders::deleteFile(const TVXStringUTF8& path)
{
    const auto tell = [&path](const std::string& reason) {
        // The user asked for it to go, and would otherwise see nothing while it stays.
        Platform::log("The file \"" + std::string(path.StrGet()) + "\" cannot be deleted: " + reason + ".");
    };
    // What stands in a folder that another program uses is that program's as much as this one's.
    if (isSavingRefused(path.StrGet())) {
        if (mClaim && mClaim->isInUse() && entryExists(path.StrGet()))
            tell("the user's folder \"" + mUserFolder + "\" is in use by another program");
        return false;
    }
    // A delete is a write, and goes no further than a save would: not through a folder that leads out.
    if (const std::string refusal = Platform::savesRefusal(path.StrGet()); !refusal.empty()) {
        tell(refusal);
        return false;
    }
    std::error_code error;
    // A folder in the file's place is the user's, whatever it holds, and no file of ours.
    if (fs::is_directory(fs::symlink_status(path.StrGet(), error))) {
        tell("it is a folder and not a file");
        return false;
    }
    const Platform::SaveResult removed = Platform::removeFile(path.StrGet());
    // One that is gone already is what was asked for.
    if (!removed && !(removed.fault == Platform::SaveFault::System && removed.error == ENOENT))
        tell(removed.reason());
    return static_cast<bool>(removed);
}

std::wstring Folders::resolveImagePath(const std::string& name)
{
    if (name.empty())
        return {};
    for (const char* folder : {"Images", ""}) {
        // An absolute name replaces what it is appended to.
        const fs::path path = fs::path(uiPath(folder)) / name;
        if (entryExists(path))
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
    return utf8_to_w(mLibrarysUserFolder);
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
