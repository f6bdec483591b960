#include "Vantaframe/Source/NamedFiles.h"

#include "Vantaframe/Source/ToldOnce.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Graphics/Image.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XMLUtility.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace Tavon::Ardenix::Framework {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMissing = "it does not exist";
constexpr const char* kOutside = "it lies outside the UI folders and the user's folder";

/// Without a final separator, so that a folder and its path compare alike.
fs::path normalized(const fs::path& path)
{
    fs::path normal = path.lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

bool isWithin(const fs::path& path, const fs::path& folder)
{
    if (folder.empty())
        return false;
    const fs::path relative = normalized(path).lexically_relative(normalized(folder));
    return !relative.empty() && *relative.begin() != "..";
}

fs::path utf8Path(const std::wstring& path)
{
    return fs::path(w_to_utf8(path));
}

std::array<fs::path, 3> places()
{
    IAppServices* services = _AppServices();
    return {utf8Path(services->uiFolder()), utf8Path(services->userUiFolder()), utf8Path(services->userFolder())};
}

/// The place itself, with the links on its way followed; as it stands when it cannot be.
fs::path realPlace(const fs::path& place)
{
    std::error_code error;
    fs::path real = fs::weakly_canonical(place, error);
    return error ? place : real;
}

/// While a PlacesHeld lives: the real places by the places, and the files found by their names.
int sPlacesHeld = 0;
std::map<fs::path, fs::path> sRealPlaces;
std::map<std::string, NamedFile> sResources;
std::map<std::wstring, NamedFile> sImages;

template <class Name, class Find>
NamedFile foundOnce(std::map<Name, NamedFile>& found, const Name& name, Find find)
{
    if (sPlacesHeld == 0)
        return find(name);
    const auto known = found.find(name);
    return known != found.end() ? known->second : found.emplace(name, find(name)).first->second;
}

fs::path realPlaceOfFolder(const fs::path& place)
{
    if (sPlacesHeld == 0)
        return realPlace(place);
    const auto [known, isNew] = sRealPlaces.try_emplace(place);
    if (isNew)
        known->second = realPlace(place);
    return known->second;
}

bool isInPlaces(const fs::path& path, bool followLinks)
{
    for (const fs::path& place : places()) {
        if (isWithin(path, followLinks ? realPlaceOfFolder(place) : place))
            return true;
    }
    return false;
}

/// The refusal of a path outside the places, told by what its name did to get there.
std::string refusalOfPlaceNamed(const std::string& path, const std::string& name)
{
    std::string refusal = refusalOfPlace(path);
    if (refusal != kOutside)
        return refusal;
    const fs::path named(name);
    if (named.is_absolute())
        return "it is an absolute path outside the UI folders and the user's folder";
    for (const fs::path& part : named) {
        if (part == "..")
            return "it climbs with \"..\" out of the UI folders and the user's folder";
    }
    return refusal;
}

/// What a link at `path` that leads nowhere does instead, or empty when the path is no such link.
std::string refusalOfBrokenLink(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return {};
    if (::stat(path.c_str(), &status) == 0)
        return {};
    if (errno == ELOOP)
        return "it is a link that leads round in a loop";
    std::error_code error;
    return "it is a link to \"" + fs::read_symlink(path, error).string() + "\", which does not exist";
}

/// Why nothing is found at `path`: a link there leads nowhere, or a file stands on its way where a folder should, or
/// nothing is there.
std::string refusalOfMissing(const std::string& path)
{
    if (std::string refusal = refusalOfBrokenLink(path); !refusal.empty())
        return refusal;
    std::error_code error;
    for (fs::path folder = fs::path(path).parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        const fs::file_status status = fs::status(folder, error);
        if (fs::is_directory(status))
            break;
        if (fs::exists(status))
            return "\"" + folder.lexically_normal().string() + "\", on its way, is a file and not a folder";
    }
    return kMissing;
}

} // namespace

bool NamedFile::isMissing() const
{
    return refusal == kMissing;
}

std::string refusalOfPlace(const std::string& path)
{
    if (!isInPlaces(path, false))
        return kOutside;
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error)
        return refusalOfBrokenLink(path);
    if (!isInPlaces(real, true))
        return "it is a link to \"" + real.string() + "\", outside the UI folders and the user's folder";
    return {};
}

namespace {

NamedFile findResourceAnew(const std::string& name)
{
    IAppServices* services = _AppServices();
    TVXStringUTF8 path;
    if (!services->findResourceFile(TVXStringUTF8(name), path, false) || path.IsEmpty()) {
        return {{}, refusalOfMissing(w_to_utf8(services->resolveResourcePath(utf8_to_w(name))))};
    }
    std::string refusal = refusalOfPlaceNamed(path.GetUTF8(), name);
    // A pipe would keep the reading waiting, and a folder or a device holds no text.
    if (refusal.empty())
        refusal = Utility::XML::refusalOfFile(path.GetUTF8());
    return {path, std::move(refusal)};
}

/// A folder of an image's variants is held to the rule of the image named directly, variant by variant: one that is a
/// link out of the UI folders and the user's folder refuses the whole image.
std::string refusalOfVariants(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_symlink(error))
            continue;
        const std::string refusal = refusalOfPlace(entry.path().string());
        // "it is a link to "...", outside ..."; one that leads nowhere is left out as a file that is no image.
        if (refusal.starts_with("it is a link to") && refusal.ends_with("outside the UI folders and the user's folder"))
            return "its variant \"" + entry.path().filename().string() + "\"" + refusal.substr(2);
    }
    return {};
}

NamedFile findImageAnew(const std::wstring& name)
{
    const std::wstring path = name.empty() ? std::wstring() : _AppServices()->resolveImagePath(name);
    if (path.empty())
        return {{}, kMissing};
    const std::string found = w_to_utf8(path);
    std::string refusal = refusalOfPlaceNamed(found, w_to_utf8(name));
    // A folder holds an image's variants; a pipe or a device holds none, and would keep its reading waiting.
    std::error_code error;
    if (refusal.empty() && !fs::is_directory(found, error)) {
        if (refusal = Platform::refusalOfReading(found, Platform::Image::kLargestFile); !refusal.empty())
            refusal += ", at \"" + fs::path(found).lexically_normal().string() + "\"";
    } else if (refusal.empty()) {
        refusal = refusalOfVariants(found);
    }
    return {TVXStringUTF8(path), std::move(refusal)};
}

} // namespace

NamedFile findResource(const std::string& name)
{
    return foundOnce(sResources, name, findResourceAnew);
}

NamedFile findResource(const std::string& folder, const std::string& name)
{
    if (std::string refusal = refusalOfAbsoluteName(name, w_to_utf8(_AppServices()->uiFolder()) + folder);
        !refusal.empty())
        return {{}, std::move(refusal)};
    return findResource(folder + name);
}

std::string refusalOfAbsoluteName(const std::string& name, const std::string& folder)
{
    if (!fs::path(name).is_absolute())
        return {};
    return "it is an absolute path, but the name is taken as relative to \"" + normalized(fs::path(folder)).string()
        + "\"";
}

NamedFile findImage(const std::wstring& name)
{
    return foundOnce(sImages, name, findImageAnew);
}

std::string refusalOfMissingImage(const std::string& name, const std::string& namingFile)
{
    if (name.empty() || fs::path(name).is_absolute())
        return kMissing;
    const auto all = places();
    const fs::path folders[] = {fs::path(namingFile).parent_path(), all[1], all[2]};
    for (const fs::path& folder : folders) {
        std::error_code error;
        const fs::path beside = (folder / name).lexically_normal();
        if (!folder.empty() && fs::exists(fs::symlink_status(beside, error)))
            return "it lies at \"" + beside.string() + "\", where the host does not seek images";
    }
    return kMissing;
}

std::string refusalOfInclude(const std::string& includingFile, const std::string& path, const std::string& name)
{
    return isInUsersFolders(includingFile) ? refusalOfPlaceNamed(path, name) : std::string();
}

void tellAboutNamedFile(const std::string& sentence)
{
    std::string position = ObjectBuilder::readingPosition();
    if (!position.empty() || sentence.empty())
        Platform::log(position + sentence);
    else
        Platform::log(
            static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front()))) + sentence.substr(1));
}

std::wstring namedImagePath(const std::wstring& name, bool mayBeMissing)
{
    if (name.empty())
        return {};
    NamedFile image = findImage(name);
    if (image)
        return image.path.GetWide();
    // What the library names of its own, outside any file, the host may leave out.
    const bool isQuietlyMissing =
        image.refusal == kMissing && (mayBeMissing || ObjectBuilder::readingPosition().empty());
    if (image.isMissing())
        image.refusal = refusalOfMissingImage(w_to_utf8(name), ObjectBuilder::readingFile());
    // Once for the file that names it, however many of its elements do, as a damaged image is told once.
    if (!isQuietlyMissing && !wasToldAlready(ObjectBuilder::readingFile(), "image " + w_to_utf8(name)))
        tellAboutNamedFile("the image \"" + w_to_utf8(name) + "\" is not shown: " + image.refusal + ".");
    return {};
}

std::wstring namedImagePath(const std::string& name, bool mayBeMissing)
{
    return namedImagePath(utf8_to_w(name), mayBeMissing);
}

TVXStringUTF8 namedResourcePath(const std::string& folder, const std::string& name)
{
    NamedFile file = findResource(folder, name);
    // The host may leave out what its own files name; a user's file names what the user means to see.
    if (!file && (!file.isMissing() || ObjectBuilder::isReadingUsersFile()))
        tellAboutNamedFile("the file \"" + name + "\" in \"" + folder + "\" is not read: " + file.refusal + ".");
    return file ? file.path : TVXStringUTF8();
}

bool mayReadListFile(const std::string& name)
{
    if (!ObjectBuilder::isReadingUsersFile())
        return true;
    const std::string refusal = refusalOfListFile(name);
    if (refusal.empty())
        return true;
    tellAboutNamedFile("the list file \"" + name + ".xml\" is not read: " + refusal + ".");
    return false;
}

std::string refusalOfListFile(const std::string& name)
{
    const std::string folder = w_to_utf8(_AppServices()->resolveResourcePath(L"data-sources"));
    // By its name, as a line shows it: the folder need not be there for a name to climb out of it.
    const std::string path = normalized(fs::path(folder + '/' + name + ".xml")).string();
    std::string refusal = refusalOfAbsoluteName(name, folder);
    if (refusal.empty())
        refusal = refusalOfPlaceNamed(path, name);
    if (!refusal.empty())
        return refusal;
    // What is there but no regular file its reader tells of.
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)))
        return refusalOfMissing(path);
    // The reader opens the name as it is given, through the folder, which a host need not ship: without it, a name
    // that climbs back out of it reaches nothing.
    const fs::file_status place = fs::status(folder, error);
    if (!fs::exists(place))
        return "it is named from the folder of lists \"" + folder + "\", which does not exist";
    if (!fs::is_directory(place))
        return "it is named from the folder of lists \"" + folder + "\", which is no folder";
    return fs::exists(fs::symlink_status(folder + '/' + name + ".xml", error)) ? std::string() : kMissing;
}

bool isInUsersFolders(const std::string& path)
{
    const auto all = places();
    return isWithin(path, all[1]) || isWithin(path, all[2]) || isWithin(realPlace(path), realPlaceOfFolder(all[1]))
        || isWithin(realPlace(path), realPlaceOfFolder(all[2]));
}

PlacesHeld::PlacesHeld()
{
    ++sPlacesHeld;
}

PlacesHeld::~PlacesHeld()
{
    if (--sPlacesHeld == 0) {
        sRealPlaces.clear();
        sResources.clear();
        sImages.clear();
    }
}

} // namespace Tavon::Ardenix::Framework
