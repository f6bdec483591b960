/*
 * Checks that XML documents read and write back without loss, and that input which is malformed or
 * over a bound is refused with a log line that tells why. The fixture supplies one document, a
 * folder for the user's files and the captured log. A typical test writes a file, loads it, then
 * looks at the tree, the text saved from it and the log. The log has to be taken after each
 * refusal, since the checks count the lines gathered since the last time. Later tests drive the
 * parser with callbacks of their own, the escaping functions and the cursor over a node's
 * children.
 */
#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/XmlDocument.h"
#include "Vantakit/Source/ExpatParser.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace Tavon::Ardenix::Utility::XML {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class XmlTest : public Testing::HostTest {
protected:
    // Leaves out the XML declaration but keeps the line break after it, so expected texts start
    // with "\n". A text without any line break would make substr throw std::out_of_range.
    std::string written() const
    {
        std::string text;
        document.saveToMemory(text);
        return text.substr(text.find('\n'));
    }

    Document document;
};

TEST_F(XmlTest, ATreeSurvivesANonAsciiFolderInThePlainCLocale)
{
    setenv("LC_ALL", "C", true);
    Node* root = document.create("presets");
    root->mAttributes.set("z", "&<>'\"");
    root->mAttributes.set("a", "café");
    // These are four literal characters and not an entity: they must be written as "&amp;lt;", or
    // they would read back as "<".
    root->mChildren.create("group")->mChildren.create("name")->mNodeValue = "水彩 &lt; 😀";
    root->mChildren.create("empty");
    // Only what would end the text, or a section, takes an entity.
    root->mChildren.create("quoted")->mNodeValue = "'\"> ]]>";
    const std::string folder = userFiles.makeFolder("Präsets 筆");
    ASSERT_TRUE(document.save(folder + "/ä.xml"));

    Document copy;
    ASSERT_TRUE(copy.load(FileIterator(folder).First()));
    ASSERT_TRUE(copy.save(userFiles.path("copy.xml")));
    // The environment belongs to the whole process, so the tests that follow would otherwise run
    // with the plain C locale set.
    setenv("LC_ALL", "C.UTF-8", true);

    const std::string text = userFiles.read("copy.xml");
    EXPECT_EQ(text, userFiles.read("Präsets 筆/ä.xml"));
    EXPECT_EQ(text,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<presets a=\"café\" z=\"&amp;&lt;>'&quot;\">\n"
        "\t<group>\n\t\t<name>水彩 &amp;lt; 😀</name>\n\t</group>\n\t<empty />\n\t<quoted>'\"> "
        "]]&gt;</quoted>\n</presets>");
    EXPECT_EQ(copy.root()->mAttributes["z"], "&<>'\"");
    EXPECT_EQ(copy.root()->mChildren.firstOf("quoted")->mNodeValue, "'\"> ]]>");

    EXPECT_FALSE(copy.load(userFiles.write("cut.xml", text.substr(0, text.find("</name>")))));
    EXPECT_THAT(Testing::takeLog(), ElementsAre(AllOf(HasSubstr("cut.xml"), HasSubstr("line 4: no element found"))));
    ASSERT_TRUE(copy.root());
    EXPECT_EQ(copy.root()->mNodeName, "presets");
    EXPECT_EQ(copy.root()->mChildren.count("group"), 1u);
}

TEST_F(XmlTest, FilesAreReadWholeWhereverTheChunksEnd)
{
    for (const std::size_t size : {1023, 1024, 1025, 2048}) {
        // The tags <a> and </a> take 7 bytes, so the file has exactly the given size: 1024 makes
        // 1017 of content. The second text also adds 7 bytes but leaves <a> open, which must be
        // noticed even when the file ends together with a chunk.
        const std::string content(size - 7, 'x');
        ASSERT_TRUE(document.load(userFiles.write("a.xml", "<a>" + content + "</a>"))) << size;
        EXPECT_EQ(document.root()->mNodeValue, content);
        EXPECT_FALSE(document.load(userFiles.write("a.xml", "<a>" + content + "<b/>"))) << size;
        EXPECT_TRUE(Testing::logged("a.xml"));
    }
}

TEST_F(XmlTest, AMissingFileFailsSilentlyAndAnUnreadableOneWithALine)
{
    document.create("old");
    EXPECT_FALSE(document.load(userFiles.path("missing.xml")));
    // The failed load has also dropped the tree that was there before.
    EXPECT_FALSE(document.root());

    // An empty file is an error, whereas an empty text given to loadFromMemory is taken as a
    // document without a root.
    for (const std::string& path : {userFiles.write("empty.xml", ""), userFiles.makeFolder("folder.xml")}) {
        EXPECT_FALSE(document.load(path));
        EXPECT_TRUE(Testing::logged(path));
    }
}

TEST_F(XmlTest, APipeAHugeFileAndOverlongNamesOrValuesAreRefusedWithALine)
{
    const std::string pipe = userFiles.path("pipe.xml");
    // Nobody writes to this pipe, so a plain blocking open for reading would never return and the
    // test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = userFiles.write("huge.xml", "<a/>");
    std::filesystem::resize_file(huge, (32 << 20) + 1);
    const std::string megabyte(1 << 20, 'x');
    const std::string name(1 << 10, 'n');
    const std::pair<std::string, std::string> refused[] = {
        {pipe, "(it is not a regular file)"},
        {huge, "(it is larger than 32 MB)"},
        {userFiles.write("value.xml", "<a><b v=\"" + megabyte + "y\"/></a>"), "line 1: the value of \"v\" is longer"},
        {userFiles.write("text.xml", "<a>\n" + megabyte + "&amp;</a>"), "line 2: a text is longer than 1 MB"},
        {userFiles.write("element.xml", "<a><" + name + "n/></a>"), "line 1: an element's name is longer"},
        {userFiles.write("attribute.xml", "<a " + name + "n=\"\"/>"), "line 1: an attribute's name is longer"},
    };
    for (const auto& [path, reason] : refused) {
        EXPECT_FALSE(document.load(path)) << path;
        EXPECT_THAT(Testing::takeLog(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
    }

    // What stands within the bounds is read, and all of it.
    ASSERT_TRUE(
        document.load(userFiles.write("within.xml", "<a " + name + "=\"" + megabyte + "\">" + megabyte + "</a>")));
    EXPECT_EQ(std::as_const(document.root()->mAttributes)[name], megabyte);
    EXPECT_EQ(document.root()->mNodeValue, megabyte);
    EXPECT_FALSE(document.loadFromMemory("<a>" + megabyte + "x</a>"));
}

// Builds the text in loops, so the depth costs no stack: nested(2, "x") gives "<a><a>x</a></a>".
std::string nested(std::size_t depth, const std::string& inside = {})
{
    std::string text;
    for (std::size_t level = 0; level < depth; ++level)
        text += "<a>";
    text += inside;
    for (std::size_t level = 0; level < depth; ++level)
        text += "</a>";
    return text;
}

TEST_F(XmlTest, AFileThatNestsTooDeeplyOrHoldsTooMuchIsRefusedWithALine)
{
    // The root and 249,999 children make 250,000 elements, exactly the bound. One more <b/> is
    // refused below, while the text without it is read at the end of the test.
    std::string wide = "<a>";
    for (int element = 1; element < 250'000; ++element)
        wide += "<b/>";
    // 100,001 elements with 10 attributes each make 1,000,010 attributes. The elements stay well
    // below their own bound, so it is the attributes that get the file refused.
    std::string attributes = "<a>";
    for (int element = 0; element < 100'001; ++element)
        attributes += R"(<b a="" b="" c="" d="" e="" f="" g="" h="" i="" j=""/>)";
    const std::pair<std::string, std::string> refused[] = {
        {userFiles.write("deep.xml", nested(4097)), "(line 1: its elements nest more than 4096 deep)"},
        {userFiles.write("wide.xml", wide + "<b/></a>"), "(line 1: it holds more than 250000 elements)"},
        {userFiles.write("attributes.xml", attributes + "</a>"), "(line 1: it holds more than 1000000 attributes)"},
    };
    for (const auto& [path, reason] : refused) {
        EXPECT_FALSE(document.load(path)) << path;
        EXPECT_THAT(Testing::takeLog(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
    }
    EXPECT_FALSE(document.loadFromMemory(nested(4097)));

    // Up to the bounds all is read.
    ASSERT_TRUE(document.load(userFiles.write("deep.xml", nested(4096, "end"))));
    const Node* inner = document.root();
    while (!inner->mChildren.empty())
        inner = inner->mChildren.begin()->get();
    EXPECT_EQ(inner->mNodeValue, "end");
    EXPECT_TRUE(document.load(userFiles.write("wide.xml", wide + "</a>")));
}

TEST_F(XmlTest, ADeepTreeIsWrittenInTimeAndRoomLinearInItsSize)
{
    ASSERT_TRUE(document.loadFromMemory(nested(4096, "end")));
    const std::string path = userFiles.path("deep.xml");
    ASSERT_TRUE(document.save(path));

    // Each element takes a line of its own at either end, indented by no more than 32 tabs.
    const std::string text = userFiles.read("deep.xml");
    // Two lines for each element, with at most 32 tabs and 6 more characters, come to 311,296
    // bytes. Indentation that grew with the depth would take nearly 17 million tabs for this tree.
    EXPECT_LT(text.size(), 4096u * 2 * (32 + 6));
    EXPECT_THAT(text, HasSubstr("\n" + std::string(32, '\t') + "<a>\n" + std::string(32, '\t') + "<a>"));

    Document copy;
    ASSERT_TRUE(copy.load(path));
    std::string again;
    copy.saveToMemory(again);
    EXPECT_EQ(again, text);
}

TEST_F(XmlTest, CommentsAndInstructionsAreWrittenBackWhereTheyStoodAndOutliveTheElementsAroundThem)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Mine -->\n<?style keep?>\n<presets>\n"
                             "\t<!-- first -->\n\t<list>\n\t\t<preset name=\"a\">1<!-- one --></preset>\n"
                             "\t\t<!-- before b -->\n\t\t<preset name=\"b\" />\n\t\t<!-- last -->\n\t</list>\n"
                             "\t<values>\n\t\t<!-- of x -->\n\t\t<x>2</x>\n\t</values>\n</presets>\n<!-- after -->";
    ASSERT_TRUE(document.load(userFiles.write("notes.xml", text)));
    std::string again;
    document.saveToMemory(again);
    EXPECT_EQ(again, text);

    // A note goes with the element that follows it, and stays when the elements around it go.
    Node& list = *document.root()->mChildren.firstOf("list");
    // The note inside the removed element moves up to the list, in its old order before the
    // others. With no elements left, the list is written on one line.
    EXPECT_TRUE(list.mChildren.remove("preset", "name", "a"));
    EXPECT_TRUE(list.mChildren.remove("preset", "name", "b"));
    document.root()->mChildren.firstOf("values")->mChildren.clear();
    document.saveToMemory(again);
    EXPECT_EQ(again,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Mine -->\n<?style keep?>\n<presets>\n\t<!-- first -->\n"
        "\t<list><!-- one --><!-- before b --><!-- last --></list>\n"
        "\t<values><!-- of x --></values>\n</presets>\n<!-- after -->");

    // A file that holds too many is refused, as one that holds too many elements is.
    std::string many = "<a>";
    for (int note = 0; note <= 250'000; ++note)
        many += "<!---->";
    EXPECT_FALSE(document.load(userFiles.write("many.xml", many + "</a>")));
    EXPECT_THAT(
        Testing::takeLog(), ElementsAre(HasSubstr("it holds more than 250000 comments and processing instructions")));
}

TEST_F(XmlTest, ATextInMemoryMustBeCompleteOrEmpty)
{
    EXPECT_FALSE(document.loadFromMemory("<a><b><c>"));
    // The elements read before the text broke off are kept, and the writer closes them.
    EXPECT_EQ(written(), "\n<a>\n\t<b>\n\t\t<c />\n\t</b>\n</a>");
    EXPECT_TRUE(document.loadFromMemory("<a>\n\tone\ttwo <b/>\n</a>"));
    // Reading drops line breaks and tabs from an element's text but keeps spaces, so indentation
    // does not pile up from one save to the next.
    EXPECT_EQ(written(), "\n<a>onetwo \n\t<b />\n</a>");
    EXPECT_TRUE(document.loadFromMemory(""));
    EXPECT_FALSE(document.root());

    std::string deep;
    for (int depth = 0; depth < 200'000; ++depth)
        deep += "<a>";
    EXPECT_FALSE(document.loadFromMemory(deep));
}

TEST_F(XmlTest, ACallersParserTakesATextInPiecesAndKeepsTheCallersCallbacks)
{
    std::string names;
    const StartCallback start = [](void* log, const char* name, const char**) {
        *static_cast<std::string*>(log) += name;
    };
    const ExpatParser parser(XML_ParserCreate(nullptr));
    // A std::string is taken as the XML itself, a TVXStringUTF8 as the path of a file. With the
    // caller's own parser a piece may end anywhere between tags, since the text is not closed
    // here: the caller does that with XML_TRUE. The "d" shows that the callback and its log are
    // still set by then.
    EXPECT_TRUE(parseXML(parser.get(), std::string("<a><b>"), start, nullptr, nullptr, &names));
    EXPECT_TRUE(parseXML(parser.get(), std::string("<c/></b>"), start, nullptr, nullptr, &names));

    const std::string_view rest = "<d/></a>";
    EXPECT_EQ(XML_Parse(parser.get(), rest.data(), static_cast<int>(rest.size()), XML_TRUE), XML_STATUS_OK);
    EXPECT_EQ(names, "abcd");
}

TEST_F(XmlTest, ACallbacksExceptionEndsTheReadAndReachesTheCaller)
{
    std::string events;
    const StartCallback start = [](void* log, const char* name, const char**) {
        *static_cast<std::string*>(log) += name;
        if (*name == 'b')
            throw std::domain_error(name);
    };
    const EndCallback end = [](void* log, const char*) { *static_cast<std::string*>(log) += '/'; };

    const TVXStringUTF8 path = userFiles.write("a.xml", "<a>text<b/><c/></a>");
    EXPECT_THROW(parseXML(nullptr, path, start, end, nullptr, &events), std::domain_error);
    // The end callback would have added a slash, so neither the end of <b/> nor anything after it
    // was reported once the exception was thrown.
    EXPECT_EQ(events, "ab");
}

TEST_F(XmlTest, ControlCharactersDoNotSpoilTheFileAndAFailedSaveIsReported)
{
    EXPECT_FALSE(document.save(userFiles.path("none.xml")));
    EXPECT_FALSE(userFiles.exists("none.xml"));

    Node* root = document.create("a");
    root->mAttributes.set("name", "x\x01y");
    // The escape character is left out on writing but the tab is kept, although a later read would
    // drop it.
    root->mNodeValue = "\x1B[0m\t";
    EXPECT_EQ(written(), "\n<a name=\"xy\">[0m\t</a>");

    EXPECT_FALSE(document.save(userFiles.path("missing/a.xml")));
    EXPECT_TRUE(Testing::logged("missing/a.xml"));
}

// What a user pastes into a field may hold what the reader refuses: the file must read back all the same.
TEST_F(XmlTest, WhatTheReaderWouldRefuseIsNotWritten)
{
    Node* root = document.create("a");
    // U+FFFF and U+FFFE cannot stand in XML and are left out, while U+FFFD may and stays. The
    // literal is split because "B" and "C" would otherwise be read as further hex digits of the
    // escape before them.
    root->mAttributes.set("name",
        "A\xEF\xBF\xBF"
        "B\xEF\xBF\xBE"
        "C\xEF\xBF\xBD");
    // A value one byte too long, which ends in the middle of a two-byte character.
    root->mChildren.create("b")->mAttributes.set("long", std::string((1 << 20) - 1, 'c') + "\xC3\xA9");
    root->mChildren.create("c")->mNodeValue = std::string((1 << 20) + 7, 'd');
    ASSERT_TRUE(document.save(userFiles.path("pasted.xml")));

    Document read;
    ASSERT_TRUE(read.load(userFiles.path("pasted.xml")));
    EXPECT_EQ(read.root()->mAttributes["name"], "ABC\xEF\xBF\xBD");
    EXPECT_EQ(read.root()->mChildren.first()->mAttributes["long"], std::string((1 << 20) - 1, 'c'));
    EXPECT_EQ(read.root()->mChildren.next()->mNodeValue.size(), std::size_t{1} << 20);
    EXPECT_TRUE(Testing::logged("pasted.xml\" is written without the characters that XML cannot hold in <a name=\"ABC"
                                "\xEF\xBF\xBD\">, and with <b>, <c> cut to 1 MB."));
}

TEST_F(XmlTest, WhatTheWriterIsGivenReadsBackWhole)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    const std::string full(kMegabyte, 'c');
    const std::string leftOut = "without the characters that XML cannot hold in <m>, <r>, <t>";
    const std::string cut = "with <m>, <r>, <t> cut to 1 MB";
    // One row gives the same string to an attribute, a plain element and an element that also has
    // a child. An empty "told" means that nothing may be logged.
    struct Case {
        std::string given;
        /// As an attribute's value and as an element's text read it back.
        std::string value;
        std::string text;
        std::string told;
    };
    // The row with the line breaks reads back whole as an attribute, but as text it loses tab and
    // line feed and keeps the carriage returns. A parser turns a bare carriage return into a line
    // feed, so it has to be written as a character reference. The last row shows the order: the
    // bad character goes first, then "A" and 1 MB are cut by one. Bounds count characters before
    // escaping, so a text of ampersands is not cut although it grows fivefold in the file.
    const Case cases[] = {
        {"A\uFFFFB\uFFFEC", "ABC", "ABC", leftOut},
        {"x\xED\xA0\x80y\xED\xBF\xBFz", "xyz", "xyz", leftOut},
        {"\xFF"
         "a\xC0\xAF"
         "b\xF4\x90\x80\x80"
         "c\xE2\x82",
            "abc", "abc", leftOut},
        {"\x01\x08\x0B\x0C\x1F"
         "d",
            "d", "d", leftOut},
        {"a\tb\nc\rd\r\ne", "a\tb\nc\rd\r\ne", "abc\rd\re", ""},
        {"é\x7F\u0085\uFFFD\U0010FFFF😀<&>'\"", "é\x7F\u0085\uFFFD\U0010FFFF😀<&>'\"",
            "é\x7F\u0085\uFFFD\U0010FFFF😀<&>'\"", ""},
        {full, full, full, "with <m> cut to 1 MB"},
        {full + "c", full, full, cut},
        {full.substr(1) + "é", full.substr(1), full.substr(1), cut},
        {std::string(kMegabyte - 3, '&'), std::string(kMegabyte - 3, '&'), std::string(kMegabyte - 3, '&'), ""},
        {"A\uFFFF" + full, "A" + full.substr(1), "A" + full.substr(1), leftOut + ", and " + cut},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.given.substr(0, 40) + " (" + std::to_string(row.given.size()) + " bytes)");
        Node* root = document.create("r");
        root->mAttributes.set("v", row.given);
        root->mAttributes.set("w", "kept");
        root->mChildren.create("t")->mNodeValue = row.given;
        // The line break and two tabs before <c/> are read as part of this element's text. They
        // take 3 bytes of the bound, so a text of exactly 1 MB is cut here and nowhere else.
        Node* mixed = root->mChildren.create("m");
        mixed->mNodeValue = row.given;
        mixed->mChildren.create("c");
        root->mChildren.create("after")->mNodeValue = "kept";
        ASSERT_TRUE(document.save(userFiles.path("f.xml")));
        if (row.told.empty())
            EXPECT_THAT(Testing::takeLog(), testing::IsEmpty());
        else
            EXPECT_THAT(Testing::takeLog(), ElementsAre(AllOf(HasSubstr("f.xml"), HasSubstr(row.told))));

        Document copy;
        ASSERT_TRUE(copy.load(userFiles.path("f.xml")));
        ASSERT_TRUE(copy.root());
        NodeChildren& children = copy.root()->mChildren;
        ASSERT_EQ(children.size(), 3u);
        // Compared inside EXPECT_TRUE, so a failure does not print two values of up to 1 MB.
        EXPECT_TRUE(copy.root()->mAttributes["v"] == row.value);
        EXPECT_EQ(copy.root()->mAttributes["w"], "kept");
        EXPECT_TRUE(children.firstOf("t")->mNodeValue == row.text);
        // Within what a read takes of the text together with the line end and the indentation after it.
        EXPECT_TRUE(children.firstOf("m")->mNodeValue == row.text.substr(0, kMegabyte - 3));
        EXPECT_EQ(children.firstOf("m")->mChildren.size(), 1u);
        EXPECT_EQ(children.firstOf("after")->mNodeValue, "kept");
    }
}

TEST_F(XmlTest, EscapingIsUndoneInOnePass)
{
    const std::string text = "&lt;<>'\"\x01&#65;";
    EXPECT_EQ(toSafeXML(text), "&amp;lt;&lt;&gt;&apos;&quot;\x01&amp;#65;");
    EXPECT_EQ(fromSafeXML(toSafeXML(text)), text);
    // Numeric references and an entity that breaks off are left as they stand.
    EXPECT_EQ(fromSafeXML("&#65;&am"), "&#65;&am");
}

TEST_F(XmlTest, ChildrenAreWalkedWithACursorAndFoundByAttribute)
{
    ASSERT_TRUE(document.loadFromMemory(R"(<r><a id="é">1</a><b>2</b><a>3</a><a id="é">4</a></r>)"));
    NodeChildren& children = document.root()->mChildren;
    const auto text = [](const Node* node) { return node ? node->mNodeValue : "-"; };

    // Counting starts at 0, so this finds "3" and sets the cursor there. The steps then give "4",
    // nothing at the end, and "1" as the walk starts over, after which next gives "2". There is no
    // fourth <a>, and after that failed search next begins at the first child again.
    std::string walk = text(children.getNth("a", 1));
    for (int step = 0; step < 3; ++step)
        walk += text(children.nextOf("a"));
    walk += text(children.next());
    walk += text(children.getNth("a", 3));
    walk += text(children.next());
    EXPECT_EQ(walk, "34-12-1");

    EXPECT_THAT(children.getAll("a", "id"), ElementsAre(L"é", L"", L"é"));
    // Of children with the same name the last one wins, so "a" answers "4".
    EXPECT_THAT(children.getAll(), ElementsAre(Pair("a", "4"), Pair("b", "2")));
    // An attribute that is missing matches the empty value, which the <a> without an id has.
    EXPECT_EQ(text(children.get("a", "id", "", false)), "3");
    EXPECT_TRUE(children.remove("a", "id", "é"));
    EXPECT_EQ(text(children.get("a", "id", "é", true)), "4");
    EXPECT_FALSE(children.remove("b", "id", "new"));

    const Node* created = children.get("b", "id", "new", true);
    // With true, a child that is not found is created with the attribute set, so asking again
    // finds the same one.
    EXPECT_EQ(children.get("b", "id", "new", true), created);
    EXPECT_EQ(created->mpParent, document.root());
}

} // namespace
} // namespace Tavon::Ardenix::Utility::XML
