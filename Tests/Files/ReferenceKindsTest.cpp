// Every kind of file that a UI file or a theme of the user's names, against names that lead out of the UI folders and
// the user's folder, that name nothing, that name no regular file, or one that holds no UI. Each is told by exactly one
// line, which gives the name as the file writes it and the true reason, and nothing outside is built.
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::SizeIs;

/// How a kind names a file: in the user's UI file, or in a theme of the user's, which the UI file then uses.
struct Reference {
    const char* kind;
    /// The element that names `{}`.
    const char* element;
    /// Where the name starts, within the UI folder; empty for the user's UI folder, where the naming file stands.
    const char* from;
    bool inTheme = false;
};

const Reference kReferences[] = {
    {"include", R"(<include src="{}"/>)", ""},
    {"extern", R"(<extern id="reference" src="{}"/>)", "Framework/"},
    {"image", R"(<static-image src="{}"/>)", "Images/"},
    {"border image", R"(<image-button border-src="{}"/>)", "Images/"},
    {"popup", R"(<popup content="{}"/>)", "Framework/Popups/"},
    {"flyout", R"(<flyout flyout="{}"/>)", "Framework/Popups/"},
    {"search flyout", R"(<searchbox flyout="{}"/>)", "Framework/Popups/"},
    {"theme image", R"(<control type="image-button" src="{}"/>)", "Images/", true},
    {"theme border image", R"(<control type="image-button" border-src="{}"/>)", "Images/", true},
    {"theme extern", R"(<control type="extern" src="{}"/>)", "Framework/", true},
    {"theme popup", R"(<control type="popup" content="{}"/>)", "Framework/Popups/", true},
    {"theme flyout", R"(<control type="flyout" flyout="{}"/>)", "Framework/Popups/", true},
};

/// What a name is, and what the line must say of it.
struct Attack {
    const char* name;
    const char* reason;
};

const Attack kAttacks[] = {
    {"climbing", "climbs with \"..\" out of the UI folders and the user's folder"},
    {"absolute", "it is an absolute path"},
    {"link out", "outside the UI folders and the user's folder"},
    {"link loop", "it is a link that leads round in a loop"},
    {"missing", "does not exist"},
    {"pipe", "it is not a regular file"},
    {"too large", "it is larger than"},
    // Such as a file of settings: what it holds is found only by reading it, where it is used.
    {"other root", "its root element is <settings>, not <ardenix-ui"},
};

/// Past what any reader takes of any kind of file. Sparse, so that it costs no room on the disk.
constexpr std::uintmax_t kTooLarge = (64U << 20U) + 1;

/// The text with its first "{}", or else its first `what`, replaced.
std::string replaced(std::string text, const std::string& by, const std::string& what = "{}")
{
    const auto at = text.find(what);
    return at == std::string::npos ? text : text.replace(at, what.size(), by);
}

class ReferenceKindsTest : public FrameworkTest {
protected:
    ReferenceKindsTest()
    {
        // What would show if it were read.
        outside.write("Evil.xml", R"(<ardenix-ui><groupbox id="evil" width="10" height="10"/></ardenix-ui>)");
        outside.write("Evil.png", "not an image");
    }

    /// The folder that the reference's names start in.
    std::string base(const Reference& reference) const
    {
        return *reference.from ? uiFiles.path(reference.from) : userFiles.path("UI/");
    }

    /// Puts in place what the attack names, and answers the name as the file writes it.
    std::string plant(const Reference& reference, const Attack& attack) const
    {
        const std::string target =
            outside.path(std::string("Evil.") + (std::string_view(reference.from) == "Images/" ? "png" : "xml"));
        const std::string folder = base(reference);
        std::filesystem::create_directories(folder);
        const std::string_view name = attack.name;
        if (name == "climbing") {
            std::string climbing;
            for (int level = 0; level < 24; ++level)
                climbing += "../";
            return climbing + target.substr(1);
        }
        if (name == "absolute")
            return target;
        const std::string planted = "Planted" + target.substr(target.rfind('.'));
        if (name == "link out")
            std::filesystem::create_symlink(target, folder + planted);
        else if (name == "link loop")
            std::filesystem::create_symlink(planted, folder + planted);
        else if (name == "pipe") {
            EXPECT_EQ(::mkfifo((folder + planted).c_str(), 0600), 0);
        } else if (name == "other root") {
            std::ofstream(folder + planted) << R"(<settings><datasource name="x">1</datasource></settings>)";
        } else if (name == "too large") {
            std::ofstream(folder + planted) << "<ardenix-ui-include>";
            std::filesystem::resize_file(folder + planted, kTooLarge);
        }
        return planted;
    }

    /// Reads the user's UI file that names the file, or that uses the theme that names it.
    void read(const Reference& reference, const std::string& name)
    {
        std::string element = replaced(reference.element, name);
        if (reference.inTheme) {
            userFiles.write(
                "UI/Themes/Mine.xml", "<ardenix-ui><ui-theme name=\"mine\">" + element + "</ui-theme></ardenix-ui>");
            element = "<image-button theme=\"mine\"/>";
        }
        const std::string file = userFiles.write("UI/Mine.xml",
            "<ardenix-ui>\n<groupbox id=\"mine\" width=\"100\" height=\"40\">\n" + element
                + "\n</groupbox>\n</ardenix-ui>\n");
        built.reset(factory().load(TVXStringUTF8(file)));
    }

    TemporaryFolder outside;
    std::unique_ptr<Framework::IFrameworkObject> built;
};

TEST_F(ReferenceKindsTest, EachKindIsToldOnceByTheNameAsWrittenAndTheTrueReason)
{
    for (const Reference& reference : kReferences) {
        for (const Attack& attack : kAttacks) {
            const bool isRead = std::string_view(attack.name) == "other root";
            // An image's file is no XML file, and a theme's file is read by the element that the theme gives it.
            if (isRead && (std::string_view(reference.from) == "Images/" || reference.inTheme))
                continue;
            SCOPED_TRACE(std::string(reference.kind) + ", " + attack.name);
            const std::string name = plant(reference, attack);
            read(reference, name);

            // Nothing of the file is read, and the reading goes on, as it does past a missing file.
            EXPECT_TRUE(built);
            EXPECT_FALSE(built && built->findById("evil"));
            const auto lines = takeLog();
            EXPECT_THAT(lines, SizeIs(1));
            for (const std::string& line : lines) {
                EXPECT_THAT(line, HasSubstr("\"" + name + "\""));
                EXPECT_THAT(line, HasSubstr(attack.reason));
                EXPECT_THAT(line, HasSubstr(reference.inTheme ? "UI/Themes/Mine.xml" : "UI/Mine.xml"));
            }

            built.reset();
            if (name.starts_with("Planted"))
                std::filesystem::remove(base(reference) + name);
            Framework::ControlThemeSet::finalize();
        }
    }
}

// A name holds what the file gave it: a line break in it is told escaped, so that the one line stays one, and nothing
// of the name can pass for a line of its own.
TEST_F(ReferenceKindsTest, ANameHoldingALineBreakIsToldOnOneLine)
{
    for (const Reference& reference : kReferences) {
        if (reference.inTheme)
            continue;
        SCOPED_TRACE(reference.kind);
        read(reference, "x&#10;Vantaframe: forged&#13;&#9;");
        const auto lines = takeLog();
        ASSERT_THAT(lines, SizeIs(1));
        EXPECT_THAT(lines.front(), AllOf(HasSubstr("\"x\\nVantaframe: forged\\r\\x09\""), HasSubstr("does not exist")));
        EXPECT_EQ(lines.front().find_first_of("\n\r\t"), std::string::npos);
        built.reset();
    }
}

// A theme is read from its own file alone: what an <include> in it names is never opened, whatever it is, and the
// include is told as ignored.
TEST_F(ReferenceKindsTest, AnIncludeInAThemeIsToldAsIgnored)
{
    const std::string part = userFiles.write("UI/Themes/Part.inc", R"(<control type="groupbox" id="evil"/>)");
    const std::string pipe = userFiles.path("UI/Themes/Pipe.inc");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = userFiles.write("UI/Themes/Large.inc", "");
    std::filesystem::resize_file(large, kTooLarge);
    for (const char* name : {"Part.inc", "Pipe.inc", "Large.inc"}) {
        SCOPED_TRACE(name);
        const std::string theme = userFiles.write("UI/Themes/Mine.xml",
            "<ardenix-ui><ui-theme name=\"mine\">\n<include src=\"" + std::string(name)
                + "\"/>\n</ui-theme></ardenix-ui>");
        ASSERT_NE(Framework::ControlThemeSet::instance()->find("mine"), nullptr);
        EXPECT_THAT(takeLog(),
            testing::ElementsAre(theme + ", line 2: <include> is ignored: a theme is read from its own file alone."));
        Framework::ControlThemeSet::finalize();
    }
}

// A folder of an image's variants is held to the rule of an image named directly, variant by variant.
TEST_F(ReferenceKindsTest, AFolderOfVariantsWithALinkOutIsToldAsTheLinkWouldBe)
{
    uiFiles.write("Images/Vars/small.png", "an image");
    std::filesystem::create_symlink(outside.path("Evil.png"), uiFiles.path("Images/Vars/small@2x.png"));
    for (const Reference& reference : {kReferences[2], kReferences[7]}) {
        SCOPED_TRACE(reference.kind);
        read(reference, "Vars");
        EXPECT_THAT(takeLog(),
            testing::ElementsAre(AllOf(HasSubstr("\"Vars\""),
                testing::EndsWith(": its variant \"small@2x.png\" is a link to \"" + outside.path("Evil.png")
                    + "\", outside the UI folders and the user's folder."))));
        Framework::ControlThemeSet::finalize();
    }
}

// The host seeks images in its own folders: one that lies beside the file that names it, or in the user's folders, is
// told as lying where it is not sought, rather than as missing.
TEST_F(ReferenceKindsTest, AnImageWhereTheHostDoesNotSeekImagesIsToldWhereItLies)
{
    const std::string image = userFiles.write("UI/big.png", "an image");
    const std::string kWhere = "it lies at \"" + image + "\", where the host does not seek images.";
    for (const Reference& reference : {kReferences[2], kReferences[7]}) {
        SCOPED_TRACE(reference.kind);
        read(reference, "big.png");
        EXPECT_THAT(takeLog(), testing::ElementsAre(testing::EndsWith(kWhere)));
        Framework::ControlThemeSet::finalize();
    }
}

// A name may climb out of the resources into the user's folder, where it may lead, as a layout's path or an image's
// name does. A line names the file it leads to, and not the name joined to the folder it climbs from.
TEST_F(ReferenceKindsTest, ANameThatClimbsIntoTheUsersFolderIsToldByTheFileItLeadsTo)
{
    std::string climbing;
    for (int level = 0; level < 24; ++level)
        climbing += "../";
    const std::string part = userFiles.write("UI/Part.xml", "<ardenix-ui>\n<groupbox width=\"-1\"/></ardenix-ui>");
    uiFiles.makeFolder("Framework");
    const std::unique_ptr<Framework::IFrameworkObject> loaded(
        factory().load(TVXStringUTF8(uiFiles.path("Framework/") + climbing + part.substr(1))));
    EXPECT_THAT(takeLog(), testing::ElementsAre(testing::StartsWith(part + ", line 2: <groupbox> is not given")));

    const std::string pipe = userFiles.path("UI/Pipe.png");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Reference kImage = kReferences[2];
    std::filesystem::create_directories(base(kImage));
    const std::string name = climbing + pipe.substr(1);
    read(kImage, name);
    const auto lines = takeLog();
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("at \"" + pipe + "\"")));
    // Besides the name as the file writes it.
    for (const std::string& line : lines)
        EXPECT_THAT(replaced(line, "", name), testing::Not(HasSubstr("/../")));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
