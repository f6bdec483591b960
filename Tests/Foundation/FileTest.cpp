/*
 * Checks how files are read, replaced and saved by bringing about real failures on disk and
 * looking at both the reason returned and what is left behind. The fixture gives each file test a
 * folder of its own with one file that holds "old", and the tests count the folder's entries to
 * catch strays. Some tests change state of the whole process, such as its size limit, a signal
 * handler or its file system user. They put that back before their expectations run, so a failed
 * one can't leave it changed.
 */
#include "Platform/Foundation/File.h"

#include "Platform/Foundation/UUID.h"
#include "Tests/Support/KilledSave.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {
namespace {

namespace fs = std::filesystem;

class FileTest : public testing::Test {
protected:
    // Hidden names count too, as a directory iterator skips only "." and "..", so a leftover such
    // as ".fïle.saving-x" shows up here. What lies in subfolders is not counted.
    auto entryCount() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

    // Must stay above the file, whose initializer writes into this folder.
    Testing::TemporaryFolder folder;
    // The name is not plain ASCII, so the tests that use it also cover UTF-8 in paths and in the
    // names derived from them.
    const std::string file = folder.write("fïle", "old");
};

TEST_F(FileTest, ReplacingFollowsALinkAndKeepsPermissions)
{
    // Mode 0640 is not what a new file usually gets, so a replacement that was created afresh
    // without copying the mode would show.
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, permissions);
    // The relative target is resolved from the link's own folder, not from the working directory.
    fs::create_symlink("fïle", folder.path("link"));

    EXPECT_TRUE(replaceFile(folder.path("link"), "new"));
    EXPECT_EQ(folder.read("fïle"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.path("link")));
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    // The file and the link: nothing temporary stays behind.
    EXPECT_EQ(entryCount(), 2);
}

TEST_F(FileTest, ProtectedFilesFoldersAndMissingFoldersAreRefused)
{
    // Renaming over a file needs write permission on its folder alone, so the system itself would
    // let a read-only file be replaced this way. The refusal has to come from looking at the file.
    fs::permissions(file, fs::perms::owner_read);
    for (const std::string& path : {file, folder.path(), folder.path("missing/file"), std::string()})
        EXPECT_FALSE(replaceFile(path, "new")) << path;
    EXPECT_EQ(folder.read("fïle"), "old");
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(FileTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 8 bytes. The hard limit stays as it was, since an ordinary user
    // could not raise it again.
    const rlimit tight{8, usual.rlim_max};
    // By default this signal ends the process at the first write past the limit. While it is
    // ignored, the write fails with an error that the save can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = replaceFile(file, "more than eight bytes");
    // Nor is the old file kept aside by a save that fails.
    const SaveResult keeping = saveFile(file, "more than eight bytes", "refused");
    // The limit holds for every file that the process writes, so it must be lifted before a failed
    // expectation is written out.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(keeping.reason(), "it is larger than the system lets this program write");
    EXPECT_EQ(folder.read("fïle"), "old");
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(FileTest, OnlyRegularFilesAreReadAndNoFurtherThanTheirLimit)
{
    // The limit is inclusive: the three bytes of "old" pass with a limit of 3 and are refused
    // below with a limit of 2.
    const auto read = readFile(file, 3);
    EXPECT_TRUE(read);
    EXPECT_EQ(read.bytes, "old");

    // A pipe that nobody writes would keep its reader waiting, and the zero device would fill the memory.
    ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
    // Resizing gives the file its length without writing 3 MB of data. It is 3145728 bytes long,
    // against a limit of 2097152.
    fs::resize_file(folder.write("large", ""), 3 << 20);
    const std::pair<std::string, std::string> refused[] = {
        {folder.path("pipe"), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {folder.path(), "it is not a regular file"},
        {folder.path("large"), "it is larger than 2 MB"},
        {file, "it is larger than 2 bytes"},
        {folder.path("missing"), "it does not exist"},
        {folder.path("fïle/under a file"), "it does not exist"},
        {"", "it does not exist"},
    };
    for (const auto& [path, reason] : refused) {
        const std::size_t limit = path == file ? 2 : 2 << 20;
        const auto contents = readFile(path, limit);
        EXPECT_FALSE(contents) << path;
        EXPECT_EQ(contents.reason(), reason) << path;
        // A refused read hands out no part of the contents, even where the file could be opened.
        EXPECT_EQ(contents.bytes, "") << path;
    }
}

TEST_F(FileTest, AKilledSaveLeavesTheOldFileAndNothingThatTheNextSaveLeaves)
{
    using Testing::KilledWhile;
    // Each round begins with the one file holding "old" and ends by writing that again, so the
    // moments don't influence each other.
    for (const KilledWhile when : {KilledWhile::Writing, KilledWhile::Naming, KilledWhile::Replacing}) {
        SCOPED_TRACE(static_cast<int>(when));
        const auto leftover = Testing::leaveAKilledSave(file, when);
        // A save may be killed with nothing left under a name, so a missing leftover is accepted.
        // One that exists must carry the prefix.
        EXPECT_TRUE(!leftover || leftover->starts_with(".fïle.saving-")) << leftover.value_or("");
        EXPECT_EQ(folder.read("fïle"), "old");
        EXPECT_TRUE(replaceFile(file, "newer"));
        EXPECT_EQ(folder.read("fïle"), "newer");
        // The save just made must have swept up the leftover as well as replaced the file.
        EXPECT_EQ(entryCount(), 1) << "Left: " << leftover.value_or("nothing");
        folder.write("fïle", "old");
    }
}

TEST_F(FileTest, WhatAKilledSaveLeftIsRemovedByTheNextAndNothingElse)
{
    const std::string leftover = Testing::leaveAKilledSave(file).value_or("");
    // The rest of the test looks for this name and writes to it, so it can't go on without one.
    ASSERT_TRUE(leftover.starts_with(".fïle.saving-")) << leftover;
    EXPECT_EQ(folder.read("fïle"), "old");
    // Not ours: names that a save does not give, one that it gives but not to this file, a link, and a file with
    // another name too.
    std::vector<std::string> kept{"fïle.backup", ".fïle.saving", ".fïle.saving.aBc123", ".fïle.saving-toolong",
        ".fïle.saving-aBc123", ".other.saving-aBc123", ".fïle.saving-link12", ".fïle.saving-second"};
    for (const auto& name : kept)
        folder.write(name, "mine");
    // Links can't be created over an existing name, so the plain file that the loop wrote is
    // removed first. The same goes for the hard link below.
    fs::remove(folder.path(".fïle.saving-link12"));
    fs::create_symlink("fïle.backup", folder.path(".fïle.saving-link12"));
    fs::remove(folder.path(".fïle.saving-second"));
    // Both links lead to "fïle.backup", which holds "mine", so the loop at the end can read every
    // kept name alike.
    fs::create_hard_link(folder.path("fïle.backup"), folder.path(".fïle.saving-second"));

    EXPECT_TRUE(replaceFile(file, "newer"));
    EXPECT_EQ(folder.read("fïle"), "newer");
    EXPECT_FALSE(folder.exists(leftover));
    // A file of the user's under the very name that the killed save gave its own.
    folder.write(leftover, "mine");
    // From here on the leftover's name belongs to a kept file: a matching name alone must not get
    // a file removed.
    kept.push_back(leftover);
    EXPECT_TRUE(replaceFile(file, "newest"));
    for (const auto& name : kept)
        EXPECT_EQ(folder.read(name), "mine") << name;
    // Eight names from the list, the reused leftover name and the saved file make ten.
    EXPECT_EQ(entryCount(), 1 + static_cast<std::ptrdiff_t>(kept.size()));
}

TEST_F(FileTest, ASaveThroughALinkStaysInTheLinksFolderAndSaysWhyItDoesNot)
{
    // A second folder, so that the link's target really lies outside the one saved to.
    Testing::TemporaryFolder elsewhere;
    const std::string outside = elsewhere.write("outside", "theirs");
    fs::create_symlink(outside, folder.path("out"));
    // The link names itself, which is the shortest loop.
    fs::create_symlink("loop", folder.path("loop"));
    fs::create_symlink("nothing", folder.path("dangling"));
    const std::pair<std::string, std::string> refused[] = {
        {"out", "it is a link to a file outside its folder"},
        {"loop", "it is a link that leads round in a loop"},
        {"dangling", "it is a link to a file that does not exist"},
        {"missing/file", "its folder does not exist"},
    };
    for (const auto& [name, reason] : refused) {
        const SaveResult saved = saveFile(folder.path(name), "new");
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(saved.reason(), reason) << name;
    }
    EXPECT_EQ(elsewhere.read("outside"), "theirs");
    EXPECT_EQ(readFile(folder.path("loop"), 10).reason(), "it is a link that leads round in a loop");
    EXPECT_EQ(readFile(folder.path("dangling"), 10).reason(), "it is a link to a file that does not exist");
    // An empty path has its own reason when saving, whereas reading it is answered with "it does
    // not exist".
    EXPECT_EQ(saveFile("", "new").reason(), "no file was named");

    // A save that keeps what it replaces aside keeps the link itself, not what it leads to.
    EXPECT_EQ(saveFile(folder.path("loop"), "new", "unreadable").keptAs, folder.path("loop.unreadable"));
    EXPECT_TRUE(fs::is_symlink(folder.path("loop.unreadable")));
    EXPECT_EQ(folder.read("loop"), "new");
    // The first file, "out", "dangling", the link kept aside and the new regular file "loop".
    EXPECT_EQ(entryCount(), 5);
}

TEST_F(FileTest, AFileThatThePermissionsKeepFromThisProgramIsToldSo)
{
    const std::string folderOfNobody = folder.makeFolder("Shut");
    const std::string shut = folder.write("Shut/file", "secret");
    fs::permissions(shut, fs::perms::none);
    // The folder can be listed and entered but takes no new entries, so the save fails there while
    // the read gets as far as the file. It is closed last because the file had to be written
    // first.
    fs::permissions(folderOfNobody, fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser passes every permission, so it reads and writes as a user who is not.
    constexpr uid_t kNobody = 65534;
    const bool isSuperuser = geteuid() == 0;
    if (isSuperuser) {
        // The outer folder changes hands too, so that the other user can pass through it to reach
        // the inner one.
        for (const auto& path : {folder.path(), folderOfNobody, shut})
            ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
        // Changes only the identity used for file access, and on Linux drops the superuser's power
        // over permissions with it. The effective user stays 0, which is what allows the way back.
        setfsuid(kNobody);
    }
    const FileContents read = readFile(shut, 100);
    const SaveResult saved = saveFile(folder.path("Shut/new"), "new");
    if (isSuperuser)
        setfsuid(0);
    // Without write permission on the folder, an ordinary user could not remove the file in it.
    fs::permissions(folderOfNobody, fs::perms::owner_all);

    EXPECT_EQ(read.reason(), "its permissions do not let this program read it");
    EXPECT_EQ(saved.reason(), "the permissions of its folder do not let this program write there");
    EXPECT_FALSE(folder.exists("Shut/new"));
}

TEST_F(FileTest, NothingIsSavedInAFolderThatAnotherProgramHolds)
{
    // The file lies one level below the claimed folder, so the test also shows that a claim
    // reaches into subfolders.
    const std::string mine = folder.write("Sub/mine", "old");
    // Another program claims the folder, and keeps it until it is killed; this one's claims share their lock.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        const FolderClaim claim(folder.path());
        const char held = claim.isInUse() ? 'n' : 'y';
        // The claim lives as long as this scope, so the child sleeps here until it is killed.
        if (write(ready[1], &held, 1) == 1)
            pause();
        // Leaves without running the destructors and exit handlers that the child inherited from
        // the test program.
        _exit(0);
    }
    // With the parent's copy of the write end closed, the read below returns 0 if the child dies
    // early, where it would otherwise wait forever.
    close(ready[1]);
    char held = 0;
    // Waits until the child has tried its claim, so the parent's claims surely come second.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 'y');
    {
        const FolderClaim first(folder.path());
        const FolderClaim second(folder.path());
        EXPECT_TRUE(first.isInUse());
        EXPECT_TRUE(second.isInUse());
        const SaveResult saved = saveFile(mine, "new");
        EXPECT_EQ(saved.fault, SaveFault::KeptOut);
        EXPECT_FALSE(saved.isWorthTelling());
    }
    kill(other, SIGKILL);
    // Sending the signal doesn't wait for the child to end. The save below must not start before
    // the child and its claim are gone.
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(replaceFile(mine, "new"));
    EXPECT_EQ(folder.read("Sub/mine"), "new");

    // Two claims of one process don't shut each other out: neither sees the folder as in use.
    const FolderClaim first(folder.path());
    const FolderClaim second(folder.path());
    EXPECT_FALSE(first.isInUse());
    EXPECT_FALSE(second.isInUse());
}

TEST_F(FileTest, AFileKeptAsideByASaveNeverReplacesAnotherAndAProtectedOneIsNotReplaced)
{
    EXPECT_EQ(asideName(file, "refused"), file + ".refused");
    EXPECT_EQ(saveFile(file, "new", "refused").keptAs, file + ".refused");
    // The name is taken now, so the next free one is offered, counting from 2.
    EXPECT_EQ(asideName(file, "refused"), file + ".refused-2");
    EXPECT_EQ(saveFile(file, "newer", "refused").keptAs, file + ".refused-2");
    EXPECT_EQ(folder.read("fïle"), "newer");
    // Each kept file holds what its own save replaced: "old" from the first and "new" from the
    // second.
    EXPECT_EQ(folder.read("fïle.refused"), "old");
    EXPECT_EQ(folder.read("fïle.refused-2"), "new");
    EXPECT_EQ(keepingRefusal(file), "");

    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(keepingRefusal(file), "it is write-protected");
    // The refusal comes before anything is put aside, so the count below stays at the file and its
    // two kept predecessors.
    EXPECT_EQ(saveFile(file, "newest", "refused").fault, SaveFault::WriteProtected);
    EXPECT_EQ(folder.read("fïle"), "newer");
    EXPECT_EQ(entryCount(), 3);
}

TEST(UUIDTest, IsUpperCaseAndNewEachTime)
{
    // The expression has to match the whole text, so extra characters at either end fail too.
    EXPECT_THAT(makeUUID(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(makeUUID(), makeUUID());
}

} // namespace
} // namespace Tavon::Ardenix::Platform
