/*
 * Keeps a stack of the UI files being read, linked through sInnermost and mOuter, and holds each
 * load to its limits. Constructing an object pushes a file and destroying it pops the file, so
 * objects must end in the reverse order of their construction. The counts of a load and its
 * abandoned flag live in the outermost object, which nested files reach through mOutermost. The
 * static functions work on the innermost file, and passing a limit throws ReadingFailed.
 */
#include "Vantaframe/Source/OpenUIFile.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/NamedFiles.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Tavon::Ardenix::Framework {

// The exchange pushes this file and keeps the one before it. mOutermost and mDepth are computed
// from mOuter, so mOuter must stay declared before them.
OpenUIFile::OpenUIFile(std::string path)
    : mPath(std::move(path))
    , mOuter(std::exchange(sInnermost, this))
    , mOutermost(mOuter ? mOuter->mOutermost : this)
    , mDepth(mOuter ? mOuter->mDepth + 1 : 1)
{
    ++mOutermost->mFiles;
    mOutermost->mFilesOfLoad.push_back(mPath);
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(mPath, error);
    // A file whose size cannot be read adds 0 bytes but still counts as a file.
    mOutermost->mBytes += error ? 0 : bytes;
}

OpenUIFile::~OpenUIFile()
{
    sInnermost = mOuter;
    if (mOutermost == this)
        sFilesOfLastLoad = std::move(mFilesOfLoad);
}

bool OpenUIFile::isOpen(const std::string& path)
{
    std::error_code error;
    for (const auto* file = sInnermost; file; file = file->mOuter) {
        if (std::filesystem::equivalent(file->mPath, path, error))
            return true;
    }
    return false;
}

bool OpenUIFile::isUsers()
{
    if (!sInnermost)
        return false;
    // The answer is kept for each file, since countObject() may ask for every object.
    if (!sInnermost->mIsUsers)
        sInnermost->mIsUsers = isInUsersFolders(sInnermost->mPath);
    return *sInnermost->mIsUsers;
}

std::string OpenUIFile::position()
{
    if (!sInnermost)
        return {};
    // As the file it is: what led to it may have joined a name that climbs out of its folder.
    return std::filesystem::path(sInnermost->mPath).lexically_normal().string() + ", line "
        + std::to_string(XML_GetCurrentLineNumber(sInnermost->parser())) + ": ";
}

void OpenUIFile::abandon(const std::string& why)
{
    // The position is taken before the throw, because unwinding destroys the files it is read
    // from.
    if (sInnermost && !std::exchange(sInnermost->mOutermost->mAbandoned, true))
        sWhyAbandoned = position() + why;
    throw ReadingFailed{};
}

void OpenUIFile::checkRoomFor(const std::string& name)
{
    if (!sInnermost)
        return;
    // With 32 files open, the 33rd is refused.
    if (sInnermost->mDepth >= kDeepestChain)
        abandon("\"" + name + "\" is not read: files open each other deeper than " + std::to_string(kDeepestChain)
            + " levels.");
    if (sInnermost->mOutermost->mFiles >= kMostFiles)
        abandon("\"" + name + "\" is not read: one load reads at most " + std::to_string(kMostFiles) + " files.");
    if (sInnermost->mOutermost->mBytes >= kMostBytes)
        abandon("\"" + name + "\" is not read: the files that one load reads hold at most "
            + std::to_string(kMostBytes >> 20) + " MB together.");
}

void OpenUIFile::countObject(const std::string& element)
{
    if (!sInnermost)
        return;
    // Counts first, so object 20000 is still built and object 20001 ends the load.
    if (++sInnermost->mOutermost->mObjects > kMostObjects)
        abandon(
            "<" + element + "> is not built: one load builds at most " + std::to_string(kMostObjects) + " objects.");
    // The host's own files are the host's business; the user's may be anything.
    if (sSharedBounds > 0 && isUsers() && ++sSharedObjects > kMostObjects) {
        // Once the shared bound has been told, later loads under it end without a line of their
        // own.
        if (std::exchange(sSharedBoundTold, true)) {
            sInnermost->mOutermost->mAbandoned = true;
            throw ReadingFailed{};
        }
        abandon("<" + element + "> is not built: the files of the user's folder that one layout names build at most "
            + std::to_string(kMostObjects) + " objects together.");
    }
}

int OpenUIFile::roomForObjects()
{
    if (!sInnermost)
        return kMostObjects;
    int room = kMostObjects - sInnermost->mOutermost->mObjects;
    if (sSharedBounds > 0 && isUsers())
        room = std::min(room, kMostObjects - sSharedObjects);
    // A refused object was counted too, so the difference can be -1, which becomes 0.
    return std::max(room, 0);
}

} // namespace Tavon::Ardenix::Framework
