/*
 * Checks how texts are gathered from several XML files and looked up by category and key. Some
 * tests write the application's own files and ask the shared table, which is finalized after each
 * change so that the next lookup takes the change in. The others load a single file into a table
 * of their own and look at numbering, listing and broken input.
 */
#include "Vantakit/Public/StringTable.h"

#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Utility::String {
namespace {

using testing::ElementsAre;

class StringTableTest : public Testing::HostTest {
protected:
    void writeStrings(const std::string& name, const std::string& strings)
    {
        uiFiles.write(name, "<category key='C'>" + strings + "</category>");
        Table::finalize();
    }

    static std::wstring text(const std::string& key) { return Table::instance()->getString(key); }

    // For the tests that call load themselves; text() above asks the shared table instead.
    Table table;
};

TEST_F(StringTableTest, TheLaterFileWinsAndAMissingKeyShows)
{
    writeStrings("ArdenixStrings.xml", "<string key='A' value='1'/><string key='B' value='1'/>");
    writeStrings("StringData.xml", "<string key='B' value='2'/><string key='C|D' value='2'/>");
    writeStrings("StringData_plugin.xml", "<string key='A' value='plug-in'/><string key='C|D' value='plug-in'/>");
    writeStrings("LocalizableConfig.xml", "<string key='C|D' value='3'/>");
    // A comes from the first file, B from the second and "C|D" from the last. Only the first
    // separator splits a lookup, so a key may contain one itself.
    EXPECT_EQ(text("C|A") + text("C|B") + text("C|C|D"), L"123");
    // A missing key shows between question marks without its category, and case counts in category
    // names. Text without a separator comes back as it is.
    EXPECT_EQ(text("C|Key"), L"?Key?");
    EXPECT_EQ(text("c|A"), L"?A?");
    EXPECT_EQ(text("Plain"), L"Plain");

    host.setFeatureEnabled("ShimmerforgePlugin_ui", true);
    Table::finalize();
    // Once its feature is on, the plug-in's file overrides A, but the configuration file still has
    // the last word on "C|D".
    EXPECT_EQ(text("C|A") + text("C|C|D"), L"plug-in3");
}

TEST_F(StringTableTest, BrandedTextsHaveTheFirstOfEachPlaceholderFilled)
{
    writeStrings("BrandedStrings.xml", "<string key='A' value='{betatag} {ShortProductName} {ShortProductName}'/>");
    writeStrings("StringData.xml",
        "<string key='B' value='{CopyrightYear}'/><string key='C' value='{CopyrightYear}' branded='true'/>");
    // Only the first of two equal placeholders is filled. In the other file, a string has to ask
    // for this with its "branded" attribute.
    EXPECT_EQ(text("C|A"), host.betaTag() + L" " + host.shortProductName() + L" {ShortProductName}");
    EXPECT_EQ(text("C|B"), L"{CopyrightYear}");
    EXPECT_EQ(text("C|C"), host.copyrightYear());
}

TEST_F(StringTableTest, OnlyStoredStringsAreNumberedAndCategoriesListInKeyOrder)
{
    // Strings that follow the category element, even after an empty one, still go into "C", while
    // the early one has no category to go to. The declared encoding is not the one the text is
    // written in, and the "é" must survive that.
    const std::string file = userFiles.write("strings.xml", R"(<?xml version="1.0" encoding="ISO-8859-1"?><r>
        <string key="early" value="no category"/>
        <category key="C"><string key="2" value="&amp;a &amp; é"/></category>
        <category/>
        <string key="win" value="x" os="win"/><string key="no value"/><string value="no key"/>
        <string key="10" value="ten" os="mac"/><string key="1" value="" os=""/></r>)");
    ASSERT_TRUE(table.load(file, false, true));

    std::vector<std::string> texts{"kept"};
    table.getNTSCategory("C", texts);
    // Texts are added behind what the vector holds, in the textual order of their keys: "1", "10",
    // "2". The single ampersand before a letter is dropped and the one before a space stays.
    EXPECT_THAT(texts, ElementsAre("kept", "", "ten", "a & é"));
    // Numbers follow the order in the file, unlike the listing: "2" is 0, "10" is 1 and "1" is 2.
    // Strings without a key or value, or for another system, take no number.
    EXPECT_EQ(table.getIndex(L"C", L"1"), 2);
    EXPECT_EQ(table.getKey(L"C", 1u), L"10");
    EXPECT_EQ(table.getString(L"C", 1u), L"ten");
    EXPECT_EQ(table.getString(L"C", 3u), L"");
    EXPECT_TRUE(table.stringExists(L"C|1", '|'));
    EXPECT_FALSE(table.stringExists(L"C", '|'));
}

TEST_F(StringTableTest, ABrokenFileContributesWhatCameBeforeTheFault)
{
    const std::string file = userFiles.write("cut.xml", "<category key='C'><string key='A' value='a'/><str");
    // The load reports failure, yet the string completed before the cut stays available.
    EXPECT_FALSE(table.load(file, false, false));
    EXPECT_TRUE(Testing::logged("cut.xml"));
    EXPECT_EQ(table.getString("C|A"), L"a");
}

} // namespace
} // namespace Tavon::Ardenix::Utility::String
