// File: the reasons of failed saves, in the few words that end a line naming the file.

#include "Platform/Foundation/File.h"

#include "Platform/Foundation/Internal/FilePaths.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {

namespace {

// Shared by reason() and makingReason(), so that a moved folder is told in the same words whether
// a file was to be saved or a folder made.
std::string movedReason(const std::string& folder)
{
    return "the folder \"" + folder + "\" was moved away or replaced while this program ran";
}

std::string reachReason(const std::string& folder)
{
    return "the folder \"" + folder + "\" on its way does not let this program look into it";
}

} // namespace

// Tries the folder and those above it from the outermost inwards, and gives the first that refuses
// with EACCES. Nothing is given when all of them open, or when one fails for another reason, such
// as not being there.
std::optional<std::string> folderOutOfReach(const std::string& folder)
{
    const std::string path = withoutSeparator(folder);
    // The search starts one past the last slash found, so a leading slash makes no empty part:
    // "/a/b" is tried as "/a", then "/a/b". When no slash is left, at is npos, substr() takes the
    // whole path, and the loop ends after that round.
    for (std::size_t at = 0; at != std::string::npos;) {
        at = path.find('/', at + 1);
        const std::string part = path.substr(0, at);
        // Looking up "." in it takes the right to look into it, and that of every folder on its way.
        const int opened = ::open((part + "/.").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // Only whether it opens matters, so the descriptor is given back at once, and errno is
        // read only after a failure.
        if (opened >= 0)
            ::close(opened);
        else if (errno == EACCES)
            return part;
        else
            return std::nullopt;
    }
    return std::nullopt;
}

// Turns a bare permission error into OutOfReach when a folder further up is the cause.
// remembered() calls it before it compares the fault with the last one, so the fault kept for the
// file is the refined one.
SaveResult withReach(const std::string& path, SaveResult result)
{
    if (result.fault != SaveFault::System || (result.error != EACCES && result.error != EPERM))
        return result;
    // The walk begins above the file's own folder: for "/a/b/c" it tries "/a" and not "/a/b". A
    // refusal by "/a/b" itself stays a System error, which reason() puts down to the permissions
    // of the file's folder.
    const std::string folder = withoutSeparator(folderOf(path));
    if (const auto outOfReach = folderOutOfReach(folderOf(folder)); outOfReach && *outOfReach != folder)
        return {.fault = SaveFault::OutOfReach, .error = 0, .where = *outOfReach};
    return result;
}

std::string SaveResult::reason() const
{
    // Only System leaves this switch, to be worded by its errno below; every other fault listed
    // returns here.
    switch (fault) {
    case SaveFault::None:
        return {};
    case SaveFault::NoPath:
        return "no file was named";
    case SaveFault::NotRegular:
        return "it is not a regular file";
    case SaveFault::WriteProtected:
        return "it is write-protected";
    case SaveFault::LinkLoop:
        return "it is a link that leads round in a loop";
    case SaveFault::LinkToNothing:
        return "it is a link to a file that does not exist";
    case SaveFault::LinkOutside:
        return "it is a link to a file outside its folder";
    case SaveFault::FolderOutside:
        return "a folder on its way is a link to a place outside the folder that it belongs to";
    case SaveFault::KeptOut:
        return "nothing is saved in its folder";
    case SaveFault::FolderMissing:
        // An error of 0 means that no failed attempt to make the folder is known. Otherwise EROFS,
        // say, ends the line with "cannot be made: the disk is read-only". Handing on System keeps
        // makingReason() from calling back here.
        return error == 0 ? "its folder does not exist"
                          : "its folder does not exist, and cannot be made: "
                + makingReason({.fault = SaveFault::System, .error = error});
    case SaveFault::NotAFolder:
        return "\"" + where + "\", on its way, is a file and not a folder";
    case SaveFault::FolderMoved:
        return movedReason(where);
    case SaveFault::Immutable:
        // An empty where means that the mark is on the file itself; refusal() fills it in only
        // when the mark is on the folder.
        return where.empty() ? "it is marked immutable, which lets no program change or replace it"
                             : "its folder \"" + where
                + "\" is marked immutable, which lets no program add, replace or remove a file there";
    case SaveFault::AppendOnly:
        return where.empty() ? "it is marked append-only, which lets no program replace it"
                             : "its folder \"" + where
                + "\" is marked append-only, which lets no program replace or remove a file there";
    case SaveFault::Unreadable:
        // Here where holds the words given to refuseToSave(), not a path.
        return "the new file could not be read back (" + where + "), so the file as it was is kept";
    case SaveFault::TooManyKeptAside: {
        // Here where is the last name that may be taken, the one numbered kMostKeptAside.
        std::string words = std::to_string(kMostKeptAside);
        words.append(" earlier files of it are kept aside already, up to \"").append(where);
        return words.append("\", and no more are kept until some of them are removed");
    }
    case SaveFault::OutOfReach:
        return reachReason(where);
    case SaveFault::System:
        break;
    }
    switch (error) {
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EFBIG:
        return "it is larger than the system lets this program write";
    case EROFS:
        return "the disk is read-only";
    // The folder is named because a save makes a new file in it and renames that over the old one.
    case EACCES:
    case EPERM:
        return "the permissions of its folder do not let this program write there";
    case ENOENT:
    case ENOTDIR:
        return "its folder does not exist";
    case EIO:
        return "the disk failed to write it";
    case ENAMETOOLONG:
        // Linux counts the closing null byte in its limit of 4,096, which leaves 4,095 for the
        // path.
        return "its path is longer than the 4,095 bytes that the system takes, or a name on it longer than 255";
    default:
        break;
    }
    return "the system refused to write it: " + systemWords(error);
}

// Words a failure to make a folder, so "it" is the folder here and not a file in it. Faults that
// carry a where are told first, as their error is 0 and would say nothing below.
std::string makingReason(const SaveResult& result)
{
    if (result.fault == SaveFault::NotAFolder)
        return "\"" + result.where + "\" is a file and not a folder";
    if (result.fault == SaveFault::FolderMoved)
        return movedReason(result.where);
    if (result.fault == SaveFault::OutOfReach)
        return reachReason(result.where);
    if (result.fault == SaveFault::FolderOutside)
        return result.reason();
    switch (result.error) {
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "the permissions of the folder that would hold it do not let this program write there";
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case ENAMETOOLONG:
        return "its path is longer than the 4,095 bytes that the system takes, or a name on it longer than 255";
    default:
        break;
    }
    return "the system refused to make it: " + systemWords(result.error);
}

} // namespace Tavon::Ardenix::Platform
