// Every kind of XML file that is only read, against references to entities that lie outside it: a file, a URL, a pipe,
// an external document type, an external parameter entity. Nothing outside is opened, and each file that refers to
// what it does not read tells it in one line that names the file. Those that the library writes anew, the settings,
// the layouts and the presets, say so where they keep the file aside (the battery's rows).
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// What refers to what is not read: the document type declaration, with "{}" for the folder outside, and the entity
/// that the line names.
struct Reference {
    const char* name;
    const char* declaration;
    const char* named;
};

const Reference kReferences[] = {
    {"a file", R"(<!DOCTYPE x [<!ENTITY e SYSTEM "{}/secret.txt">]>)", "{}/secret.txt"},
    {"a URL", R"(<!DOCTYPE x [<!ENTITY e SYSTEM "file:///etc/passwd">]>)", "file:///etc/passwd"},
    {"a pipe", R"(<!DOCTYPE x [<!ENTITY e SYSTEM "{}/pipe">]>)", "{}/pipe"},
    // The entity is declared in what is not read, so the reference names it.
    {"an external document type", R"(<!DOCTYPE x SYSTEM "{}/ext.dtd">)", "e"},
    {"an external parameter entity", R"(<!DOCTYPE x [<!ENTITY % p SYSTEM "{}/ext.dtd"> %p;]>)", "e"},
};

/// A kind of file: what it holds around the reference "&e;", and how it is read.
struct Kind {
    const char* name;
    const char* file;
    const char* text;
};

const Kind kKinds[] = {
    {"UI file", "UI/Mine.xml", R"(<ardenix-ui>&e;<groupbox id="mine" width="10" height="10"/></ardenix-ui>)"},
    {"include", "UI/Part.xml", R"(<ardenix-ui-include>&e;<groupbox id="part" width="10"/></ardenix-ui-include>)"},
    {"theme", "UI/Themes/Mine.xml",
        R"(<ardenix-ui>&e;<ui-theme name="mine"><control type="label"/></ui-theme></ardenix-ui>)"},
    {"list file", "data-sources/Mine.xml", R"(<list>&e;<item key="k" value="mine"/></list>)"},
    {"string table", "UI/Strings.xml", R"(<category key="mine">&e;<string key="k" value="v"/></category>)"},
};

std::string replaced(std::string text, const std::string& by)
{
    for (std::size_t at; (at = text.find("{}")) != std::string::npos;)
        text.replace(at, 2, by);
    return text;
}

class UnreadEntitiesTest : public FrameworkTest {
protected:
    UnreadEntitiesTest()
    {
        outside.write("secret.txt", "SECRET");
        outside.write("ext.dtd", R"(<!ENTITY e "FROM-THE-DTD">)");
        EXPECT_EQ(::mkfifo(outside.path("pipe").c_str(), 0600), 0);
    }

    /// Writes the kind's file with the reference, reads it as the framework reads that kind, and answers its path.
    std::string read(const Kind& kind, const Reference& reference)
    {
        const std::string text =
            replaced(reference.declaration, outside.path().substr(0, outside.path().size() - 1)) + "\n" + kind.text;
        const std::string_view name = kind.name;
        if (name == "list file") {
            const std::string file = uiFiles.write(kind.file, text);
            show(R"(<combo id="list" items="file:Mine"/>)");
            return file;
        }
        const std::string file = userFiles.write(kind.file, text);
        if (name == "theme")
            EXPECT_NE(Framework::ControlThemeSet::instance()->find("mine"), nullptr);
        else if (name == "string table")
            EXPECT_TRUE(Utility::String::Table().load(TVXStringUTF8(file), false, false));
        else
            showFile(name == "include"
                    ? userFiles.write("UI/Mine.xml", R"(<ardenix-ui><include src="Part.xml"/></ardenix-ui>)")
                    : file);
        return file;
    }

    TemporaryFolder outside;
};

TEST_F(UnreadEntitiesTest, EachKindOpensNothingOutsideAndTellsItInOneLineNamingTheFile)
{
    for (const Kind& kind : kKinds) {
        for (const Reference& reference : kReferences) {
            SCOPED_TRACE(std::string(kind.name) + ", " + reference.name);
            const std::string file = read(kind, reference);
            const std::string named = replaced(reference.named, outside.path().substr(0, outside.path().size() - 1));
            // A pipe that were opened would hold the read; the secret would be part of what is built.
            EXPECT_THAT(takeLog(),
                ElementsAre(AllOf(HasSubstr("\"" + file + "\""),
                    HasSubstr("holds a reference to what is not read (\"" + named + "\")"))));
            Framework::ControlThemeSet::finalize();
        }
    }
}

// A file that refers often to what it does not read is told in one line, which names the first few.
TEST_F(UnreadEntitiesTest, ManyReferencesAreCountedInTheOneLine)
{
    std::string text = "<!DOCTYPE x [";
    std::string uses;
    for (int entity = 0; entity < 8; ++entity) {
        text += "<!ENTITY e" + std::to_string(entity) + " SYSTEM \"/e" + std::to_string(entity) + "\">";
        uses += "&e" + std::to_string(entity) + ";&e" + std::to_string(entity) + ";";
    }
    const std::string file = userFiles.write("UI/Mine.xml", text + "]>\n<ardenix-ui>" + uses + "</ardenix-ui>");
    showFile(file);
    EXPECT_THAT(takeLog(),
        ElementsAre(AllOf(HasSubstr("\"" + file + "\" holds 16 references to what is not read (\"/e0\", \"/e1\""),
            HasSubstr("\"/e4\" and more)"))));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
