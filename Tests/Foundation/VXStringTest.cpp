/*
 * Pins down how the UTF-8 string class, its conversions, its path helpers and the folder iterator
 * answer at their edges: bad encodings, positions past the end, buffers that are too small,
 * folders that cannot be read. Methods that edit in place go through one helper, which runs the
 * edit on a copy and hands back the result. Positions and lengths count UTF-16 units, while
 * ordering and the room in narrow buffers go by bytes.
 */
#include "Tests/Support/TemporaryFolder.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/LegacyRecords.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"
#include "Vantakit/Source/Mac/FileSystemRepresentation.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

namespace Tavon::Ardenix {
namespace {

using namespace std::string_literals;
using Text = TVXStringUTF8;

// The answer for no match is 32 one bits. Where unsigned long has 64 bits it differs from
// ULONG_MAX, which the tests pass as a count or position beyond the end.
constexpr unsigned long kNotFound = 0xFFFFFFFF;

// The text is taken by value, so the edit works on a copy. std::invoke takes lambdas and member
// pointers alike but fills in no default arguments, so a method passed by pointer must need none.
template <typename Edit>
std::string edited(Text text, Edit edit)
{
    std::invoke(edit, text);
    return text;
}

TEST(ConversionTest, NarrowTextsEndAtZeroAndFailAsAWhole)
{
    EXPECT_EQ(w_to_mb(mb_to_w("é😀")), "é😀");
    // The zero ends the text before the invalid 0xFF is reached, so this is no failure. In the
    // next line the bad sequence comes first, and even the valid "a" is given up.
    EXPECT_EQ(utf8_to_w("a\0\xFF"s), L"a");
    EXPECT_EQ(utf8_to_w("a\xC3\x28"), L"");
    EXPECT_EQ(w_to_utf8(L"a\0b"s), "a");
    EXPECT_EQ(w_to_utf8(L"a\xD800"), "");
    EXPECT_FALSE(CFStringCreateWithWideString(L"\xD800"));
    EXPECT_EQ(wstring(stringWithWString(L"a\0b"s)), L"a\0b"s);
    EXPECT_EQ(CFStringGetWideString(stringWithWString(L"a\0b"s)), L"a");
}

TEST(VXStringTest, ComparesCanonicallyButOrdersByBytes)
{
    EXPECT_TRUE(Text("\u00E9") == "e\u0301");
    EXPECT_TRUE(Text("a") != "A");
    EXPECT_TRUE(Text("\u00C9").IsEqualNotCaseSensitive("e\u0301"));
    EXPECT_TRUE(Text("a").IsLessThanCaseInsensitive("B"));
    EXPECT_FALSE(Text("a").IsLessThanCaseInsensitive("A"));
    EXPECT_TRUE(Text("B") < Text("a"));
    // By bytes, EF BF BD comes before F0 9F 98 80. By UTF-16 units it would be the other way
    // round, as the emoji starts with D83D, below FFFD.
    EXPECT_TRUE(Text("\uFFFD") < Text("😀"));
}

TEST(VXStringTest, APointerSurvivesLookUpsAndMayBeFedBack)
{
    const std::string original(100, 'x');
    Text text(original);
    const char* bytes = text.StrGet();
    const std::set<Text> set{"a", "z"};
    EXPECT_FALSE(set.contains(text));
    EXPECT_EQ(bytes, original);

    // From here the text is fed its own storage: 2 units are left of 100, then 4, then 8 with
    // position 99 cut to the end, and the last step puts "y" after them.
    text.FromUTF8(bytes + 98);
    text += text;
    text.InsertStr(text, 99);
    text.Replace(text, text + "y", 0);
    EXPECT_STREQ(text.StrGet(), "xxxxxxxxy");
}

TEST(VXStringTest, PositionsCountUnitsAndAreCutToTheText)
{
    const Text text("😀ab/ab");
    EXPECT_EQ(text.Length(), 7u);
    EXPECT_EQ(text.Find("ab", 3), 5u);
    EXPECT_EQ(text.Find("ab", 99), kNotFound);
    EXPECT_EQ(text.Find("", 0), kNotFound);
    EXPECT_EQ(text.FindPosFromRight("ab", 5), 2u);
    EXPECT_EQ(text.FindPosFromRight("ab", ULONG_MAX), 5u);
    EXPECT_EQ(text.FindFirstOf("/b"), 3u);
    EXPECT_EQ(Text("  a").FindFirstNot(' '), 2u);
    EXPECT_EQ(Text("  ").FindFirstNot(' '), kNotFound);
    EXPECT_STREQ(text.SubString(5, ULONG_MAX).StrGet(), "ab");
    EXPECT_STREQ(text.SubString(99, 1).StrGet(), "");
    // Unit 1 is the second half of the emoji, which cannot stand alone and reads as a question
    // mark.
    EXPECT_STREQ(text.SubString(1, 2).GetWide(), L"?a");
    EXPECT_EQ(edited("abc", [](Text& s) { s.EraseStr(4, 1); }), "abc");
    EXPECT_EQ(edited("abc", [](Text& s) { s.EraseStr(1, ULONG_MAX); }), "a");
    EXPECT_EQ(edited("abc", [](Text& s) { s.SetLength(9); }), "abc");
}

TEST(VXStringTest, EditsAndFormats)
{
    constexpr unsigned char kBytes[] = {0x0A, 0xFF};
    // The last argument is the position to start from, not a number of replacements: the first "a"
    // stays and the other two double, 1 + 4 = 5. What was put in is not searched again.
    EXPECT_EQ(edited("aaa", [](Text& s) { s.Replace("a", "aa", 1); }), "aaaaa");
    EXPECT_EQ(edited("é-é", [](Text& s) { s.Replace(0xC3A9, 'e', 1); }), "é-e");
    EXPECT_EQ(edited("\t é\u2003\n", &Text::TrimWhitespace), "é");
    EXPECT_EQ(edited("é", &Text::ToUpper), "É");
    EXPECT_EQ(edited("", [](Text& s) { s.FromFourCharT(0x54455854, false); }), "TEXT");
    EXPECT_EQ(edited("", [](Text& s) { s.FromFourCharT(0x21212121, false); }), "555819297");
    EXPECT_EQ(edited("", [](Text& s) { s.FromFourCharT(0x21212121, true); }), "!!!!");
    EXPECT_EQ(edited("x", [&](Text& s) { s.FromBinary(kBytes, 2); }), "0aff");
}

TEST(VXStringTest, WithoutTextItTakesNoInsertionUntilItIsAppendedTo)
{
    Text text("old");
    text.Purge();
    // Nothing may remain of this: had it been kept, the steps below would end in "blosta".
    text.InsertStr("lost", 0);
    text += 'a';
    text.InsertStr("b", 0);
    EXPECT_STREQ(text.StrGet(), "ba");
}

TEST(VXStringTest, BuffersAreNeverOverrunOrLeftStale)
{
    char buffer[4] = "###";
    Text("abcd").ToUTF8(buffer, 0);
    EXPECT_STREQ(buffer, "###");
    Text("abcd").ToUTF8(buffer, 4);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(GetFileSystemRepresentation("aé", buffer, 4));
    EXPECT_FALSE(GetFileSystemRepresentation("abé", buffer, 4));
    EXPECT_EQ(GetMaximumFileSystemRepresentationLength("abé"), 5);

    Text purged;
    purged.Purge();
    const Text tooLong(std::string(2048, 'x'));
    for (const Text* text : {&std::as_const(purged), &tooLong}) {
        // A good path goes first, so that a failing call that left the last answer standing would
        // show as "/é".
        EXPECT_STREQ(Text("/é").GetFileSystemUTF8(), "/é");
        EXPECT_STREQ(text->GetFileSystemUTF8(), "");
    }
}

TEST(VXStringTest, LegacyRecordsHoldWhatFits)
{
    unsigned char prefixed[256];
    EXPECT_FALSE(Text(std::string(256, 'x')).ToPPtr(prefixed));
    ASSERT_TRUE(Text("é").ToPPtr(prefixed));
    Text text(prefixed);
    prefixed[0] = 1;
    text.FromPPtr(prefixed);
    EXPECT_STREQ(text.StrGet(), "é");

    AEDesc descriptor;
    ASSERT_TRUE(text.ToAEDesc(&descriptor));
    // The descriptor holds "é" as the single byte E9 and a closing zero, not as the UTF-8 bytes C3
    // A9.
    EXPECT_THAT(descriptor.data, testing::ElementsAre(0xE9, 0));

    HFSUniStr255 name;
    EXPECT_FALSE(Text(std::string(255, 'x')).ToUnicode(&name));
    ASSERT_TRUE(Text(std::string(254, 'x')).ToUnicode(&name));
    ASSERT_TRUE(text.FromUnicode(&name));
    EXPECT_EQ(text.StrGet(), std::string(254, 'x'));
}

TEST(PathTest, IsTakenApartAtItsLastSeparatorAndDot)
{
    const struct {
        // The folder keeps its separator, and a path without one is answered whole as its own
        // folder. A dot in a folder's name starts no extension.
        const char *path, *folder, *name, *extension, *stem;
    } cases[] = {
        {"a/b/c.d.png", "a/b/", "c.d.png", "png", "a/b/c.d"},
        {"c.png", "c.png", "c.png", "png", "c"},
        {"folder.d/file", "folder.d/", "file", "", "folder.d/file"},
        {"a/", "a/", "", "", "a/"},
        {"", "", "", "", ""},
    };
    for (const auto& [path, folder, name, extension, stem] : cases) {
        EXPECT_STREQ(Text(path).GetPathFromPathName().StrGet(), folder);
        EXPECT_STREQ(Text(path).GetFileNameFromPathName().StrGet(), name);
        EXPECT_STREQ(Text(path).GetExtension().StrGet(), extension);
        EXPECT_EQ(edited(path, &Text::RemoveExtension), stem);
    }
    EXPECT_EQ(edited("", &Text::EnsureEndsWithSeparator), "/");
    EXPECT_EQ(edited("/a//", &Text::TrimSeparators), "/a");
}

TEST(PathTest, FolderNamesAreCheckedAndRepaired)
{
    // Forbidden characters become one underscore each, while spaces and dots are stripped from the
    // end in any mixture. A leading dot stays, and a name with nothing left gets a stock one.
    const std::pair<std::string, std::string> cases[] = {{"a b", "a b"}, {".a", ".a"}, {" a", "a"}, {"a ", "a"},
        {"a.", "a"}, {"  a:b. . ", "a_b"}, {"\\/:*?\"<>|\r\n", "___________"}, {"", "autogenerated"},
        {"   ", "autogenerated"}, {"...", "autogenerated"}};
    for (const auto& [name, repaired] : cases) {
        EXPECT_EQ(Text(name).IsFolderNameCompliant(), name == repaired) << name;
        EXPECT_EQ(edited(name, &Text::MakeFolderNameCompliant), repaired);
    }
}

TEST(PathTest, FoldersAreToldFromFiles)
{
    const Testing::TemporaryFolder folder;
    const std::string inner = folder.makeFolder("é"), file = folder.write("file", "");
    EXPECT_TRUE(Text(inner).IsValidDirectory());
    EXPECT_FALSE(Text(folder.makeFolder(".svn")).IsValidDirectory());
    EXPECT_EQ(edited(inner, &Text::EnsureDirEndsWithSeparator), inner + "/");
    EXPECT_EQ(edited(file, &Text::EnsureDirEndsWithSeparator), file);
}

TEST(FileIteratorTest, ListsEverythingWithoutRegardToCaseAndAnewAtEachPass)
{
    const Testing::TemporaryFolder folder;
    Utility::FileIterator files(folder.path());
    EXPECT_TRUE(files.Next().IsEmpty());
    EXPECT_FALSE(files.More());
    EXPECT_TRUE(files.First().IsEmpty());

    // The iterator above has already found the folder empty, so these show up only if First reads
    // it again. The subfolder is listed but not entered, and the name that is not UTF-8 is left
    // out.
    for (const char* name : {"b.xml", "A.xml", "C/inner.xml", ".hidden", "not-utf8-\xFF"})
        folder.write(name, "");
    std::vector<std::string> names;
    for (Text path = files.First(); files.More(); path = files.Next())
        names.push_back(path.GetFSPath().substr(folder.path().size()));
    EXPECT_THAT(names, testing::ElementsAre(".hidden", "A.xml", "b.xml", "C"));
    EXPECT_TRUE(files.Next().IsEmpty());
}

TEST(FileIteratorTest, WhatCannotBeListedHoldsNothing)
{
    const Testing::TemporaryFolder folder;
    std::filesystem::create_symlink("loop", folder.path("loop"));
    for (const std::string& path : {folder.path("loop"), folder.path("missing"), folder.write("file", ""), ""s})
        EXPECT_TRUE(Utility::FileIterator::List(path).empty()) << path;
}

} // namespace
} // namespace Tavon::Ardenix
