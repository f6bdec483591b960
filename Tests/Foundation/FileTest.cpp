#include "Platform/Foundation/File.h"

#include "Platform/Foundation/UUID.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Tavon::Ardenix::Platform {
namespace {

namespace fs = std::filesystem;

class FileTest : public testing::Test {
protected:
    auto entryCount() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

    Testing::TemporaryFolder folder;
    const std::string file = folder.write("fïle", "old");
};

TEST_F(FileTest, ReplacingFollowsALinkAndKeepsPermissions)
{
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, permissions);
    fs::create_symlink("fïle", folder.path("link"));

    EXPECT_TRUE(replaceFile(folder.path("link"), "new"));
    EXPECT_EQ(folder.read("fïle"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.path("link")));
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    EXPECT_EQ(entryCount(), 2);
}

TEST_F(FileTest, ProtectedFilesFoldersAndMissingFoldersAreRefused)
{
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
    const rlimit tight{8, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = replaceFile(file, "more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.read("fïle"), "old");
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(FileTest, OnlyRegularFilesAreReadAndNoFurtherThanTheirLimit)
{
    const auto read = readFile(file, 3);
    EXPECT_TRUE(read);
    EXPECT_EQ(read.bytes, "old");

    // A pipe that nobody writes would keep its reader waiting, and the zero device would fill the memory.
    ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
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
        EXPECT_EQ(contents.bytes, "") << path;
    }
}

TEST_F(FileTest, WhatAKilledSaveLeftIsRemovedByTheNextAndNothingElse)
{
    // A save that is killed after it has written the new file, or while it writes it, leaves these.
    folder.write(".fïle.saving", "newer");
    folder.write(".fïle.saving.aBc123", "new");
    const std::vector<std::string> kept{"fïle.backup", "fïle.Backup", ".fïle.saving.toolong", ".other.saving"};
    for (const auto& name : kept)
        folder.write(name, "mine");

    EXPECT_TRUE(replaceFile(file, "newest"));
    EXPECT_EQ(folder.read("fïle"), "newest");
    EXPECT_FALSE(folder.exists(".fïle.saving"));
    EXPECT_FALSE(folder.exists(".fïle.saving.aBc123"));
    for (const auto& name : kept)
        EXPECT_EQ(folder.read(name), "mine") << name;
    EXPECT_EQ(entryCount(), 1 + static_cast<std::ptrdiff_t>(kept.size()));
}

TEST_F(FileTest, AFileSetAsideIsNeverReplaced)
{
    EXPECT_EQ(setAside(file), file + ".unreadable");
    folder.write("fïle", "newer");
    EXPECT_EQ(setAside(file), file + ".unreadable-2");
    EXPECT_EQ(setAside(file), std::nullopt);
    EXPECT_EQ(folder.read("fïle.unreadable"), "old");
    EXPECT_EQ(folder.read("fïle.unreadable-2"), "newer");
}

TEST(UUIDTest, IsUpperCaseAndNewEachTime)
{
    EXPECT_THAT(makeUUID(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(makeUUID(), makeUUID());
}

} // namespace
} // namespace Tavon::Ardenix::Platform
