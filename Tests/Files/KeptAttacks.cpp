// Attacks on what a file keeps that the library does not make (unknown parts, comments, what another program wrote)
// and on the files that it names: images, includes and loads.
#include "Tests/Files/PlainPNG.h"
#include "Tests/Files/Planting.h"

#include "Platform/Foundation/File.h"
#include "Platform/Graphics/Image.h"
#include "Tests/Support/AnotherProgram.h"
#include "Tests/Support/RoomForAFewBytes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace fs = std::filesystem;

std::vector<Attack> attacksOnWhatFilesKeepAndName()
{
    return {
        // What a newer program, or the user, wrote in the file, which this one does not know.
        {.name = "unknown element",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    std::string text = run.readUser(kind.file);
                    run.writeUser(
                        kind.file, text.insert(text.find('>', rootStart(text)) + 1, R"(<hologram depth="3"/>)"));
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false,
            .readsAsSound = false,
            .mustKeep = "hologram"},
        // A reference to an entity that the file declares as lying outside it, which is never read, and kept.
        {.name = "entity outside the file",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    std::string text = run.readUser(kind.file);
                    text.insert(text.find("</datasource>"), "&outside;");
                    const std::string outside = run.writeOutside("Entity.txt", "5");
                    run.writeUser(kind.file,
                        text.insert(
                            rootStart(text), "<!DOCTYPE x [<!ENTITY outside SYSTEM \"file://" + outside + "\">]>\n"));
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false,
            .readsAsSound = false,
            .mustKeep = "&outside;"},
        // What a writer gives as the elements and texts that it stands for: a document type declaration, with an
        // entity of the file's own, and a CDATA section, in the root element's text.
        {.name = "document type and CDATA",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    std::string text = run.readUser(kind.file);
                    text.insert(text.find('>', rootStart(text)) + 1, "<![CDATA[kept]]>&none;");
                    run.writeUser(kind.file, text.insert(rootStart(text), "<!DOCTYPE x [<!ENTITY none \"\">]>\n"));
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false,
            .readsAsSound = false,
            .mustKeep = "<![CDATA[kept]]>"},
        // What the user wrote in the file for their own eyes, or for a program of theirs.
        {.name = "comments",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    std::string text = run.readUser(kind.file);
                    text.insert(text.find('>', rootStart(text)) + 1, "<?my-tool keep?>");
                    run.writeUser(kind.file, text.insert(afterDeclaration(text), "<!-- The user's note -->"));
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false,
            .readsAsSound = false,
            .mustKeep = "<!-- The user's note -->"},
        // Another program writes the file while the gallery runs, after the gallery has read it.
        changedAfterReading("changed by another program", "<!-- Another program's -->",
            [](Run& run, const Kind& kind, const std::string& mark) {
                std::string text = run.readUser(kind.file);
                run.writeUser(kind.file, text.insert(afterDeclaration(text), mark));
            }),
        // The same in place, to a file of the same size whose time of writing is then put back, as a copy that keeps
        // times or a tool of the user's may leave it.
        changedAfterReading("changed in place with its time put back", "<!--A-->", changeInPlaceAndPutTimeBack),
        // The sound file, which holds what the run does not make, such as the setting of a source that only a later
        // part of the program makes.
        {.name = "what the run does not make",
            .userFolder = {},
            .plant = {},
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false,
            .readsAsSound = false,
            .mustKeep = "battery-size"},
        naming("huge image file",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Large.png"), hugePNG(4, 4) + std::string((64 << 20) + 1, '\0'));
                return run.user("UI/Large.png");
            }),
        naming("damaged image",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Damaged.png"), hugePNG(4, 4).substr(0, 40));
                return run.user("UI/Damaged.png");
            }),
        naming("cut JPEG",
            [](Run& run, const Kind&) {
                const std::uint32_t pixels[16 * 16] = {};
                const std::vector<std::uint8_t> jpeg =
                    Platform::Image::fromPixels(pixels, 16, 16, 16 * sizeof(std::uint32_t), Platform::PixelFormat::RGBA)
                        .encode(Platform::ImageFileType::JPEG);
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Cut.jpg"), std::string(jpeg.begin(), jpeg.begin() + 300));
                return run.user("UI/Cut.jpg");
            }),
        naming("words named as an image",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Words.png"), "No picture at all, only words.");
                return run.user("UI/Words.png");
            }),
        naming("image damaged where it is passed over",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Text.png"), damagedPNG(PNGDamage::TextCheck));
                return run.user("UI/Text.png");
            }),
        naming("image damaged in its pixels",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Pixels.png"), damagedPNG(PNGDamage::PixelsCheck));
                return run.user("UI/Pixels.png");
            }),
        // One large file, which builds next to nothing, included again and again: each include would read it anew.
        {.name = "large file included many times",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    run.writeUser("Large.xml",
                        "<ardenix-ui-include><!--" + std::string(30 << 20, 'x')
                            + R"(--><label caption="Large"/></ardenix-ui-include>)");
                    std::string includes;
                    for (int time = 0; time < 10; ++time)
                        includes += R"(<include src="Large.xml"/>)";
                    run.writeUser(kind.file,
                        R"(<ardenix-ui><groupbox id="mine" width="100" height="40">)" + includes
                            + "</groupbox></ardenix-ui>");
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        // A chunk or a segment that declares more than the file holds, though the file ends as a whole one does.
        naming("image chunk past its end",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Claims.png"), damagedPNG(PNGDamage::ChunkPastTheEnd));
                return run.user("UI/Claims.png");
            }),
        naming("JPEG segment past its end",
            [](Run& run, const Kind&) {
                const std::uint32_t pixels[16 * 16] = {};
                const std::vector<std::uint8_t> jpeg =
                    Platform::Image::fromPixels(pixels, 16, 16, 16 * sizeof(std::uint32_t), Platform::PixelFormat::RGBA)
                        .encode(Platform::ImageFileType::JPEG);
                // A comment of 64 KB between the scan and the end of the image, of which the file holds three bytes.
                const std::string claims =
                    std::string(jpeg.begin(), jpeg.end() - 2) + "\xFF\xFE\xFF\xFF" + "abc\xFF\xD9";
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Claims.jpg"), claims);
                return run.user("UI/Claims.jpg");
            }),
        // Opening one waits for a writer that never comes.
        naming("named pipe",
            [](Run& run, const Kind& kind) {
                fs::create_directories(run.user("UI"));
                const std::string pipe = run.user("UI/Pipe.png");
                if (::mkfifo(pipe.c_str(), 0600) != 0)
                    throw std::system_error(errno, std::generic_category(), "mkfifo");
                return climbingTo(run, kind, pipe);
            }),
        // A kind of presets whose file's name is within what the system allows, but whose save's own files, and the
        // name under which a file is kept aside, would not be: the sound presets of that kind stand there.
        naming("long kind of presets",
            [](Run& run, const Kind&) {
                const std::string name(250, 'k');
                std::string presets = run.readUser("Presets/Pen.xml");
                presets.replace(presets.find("ID=\"Pen\""), 8, "ID=\"" + name + "\"");
                run.writeUser("Presets/" + name + ".xml", presets);
                return name;
            }),
        // A file that the user renamed, or that came from another system: no path by which it could be opened.
        {.name = "name not in UTF-8",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    const fs::path file = run.user(kind.file);
                    fs::rename(file, file.parent_path() / "Mine\xff\xfe.xml");
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        // What one load may build, three times: the loads of one layout build no more together. Each names a file of
        // its own, since one that says all that another says is the same window listed again.
        {.name = "three large files",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    for (const char* name : {"UI/Large-1.xml", "UI/Large-2.xml", "UI/Large.xml"}) {
                        writeFile(run.user(name),
                            "<ardenix-ui>\n<groupbox id=\"large\" width=\"100\" height=\"100\">\n"
                                + repeated("<container width=\"1\" height=\"1\"/>\n", 8000)
                                + "</groupbox>\n</ardenix-ui>\n");
                        kind.names(run, climbingTo(run, kind, run.user(name)));
                    }
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        // One large file named by many loads, each of which would read it anew. Each names it by a path of its own,
        // since one that says all that another says is the same window listed again.
        {.name = "large file named by many loads",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    writeFile(run.user("UI/Large.xml"),
                        "<ardenix-ui><!--" + std::string(30 << 20, 'x')
                            + R"(--><groupbox id="large" width="100" height="100"/></ardenix-ui>)");
                    std::string named = climbingTo(run, kind, run.user("UI/Large.xml"));
                    for (int load = 0; load < 4; ++load, named = "./" + named)
                        kind.names(run, named);
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        // A file of the user's that is no UI file, such as the settings.
        naming("file of another root",
            [](Run& run, const Kind& kind) {
                writeFile(run.user("UI/Other.xml"), R"(<settings><datasource name="x">1</datasource></settings>)");
                return climbingTo(run, kind, run.user("UI/Other.xml"));
            }),
        naming("named folder",
            [](Run& run, const Kind& kind) {
                fs::create_directories(run.user("UI/Folder.xml"));
                return climbingTo(run, kind, run.user("UI/Folder.xml"));
            }),
        // What the user, or a newer program, adds to an element, which this one does not know.
        {.name = "unknown attribute",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    std::string text = run.readUser(kind.file);
                    run.writeUser(
                        kind.file, text.insert(text.find_first_of(" />", rootStart(text)), R"( my-note="keep")"));
                },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false,
            .readsAsSound = false,
            .mustKeep = R"(my-note="keep")"},
        [] {
            Attack onPanel = editing(
                "unknown attribute of a panel", R"(tag="sliders-panel")", R"(tag="sliders-panel" my-note="keep")");
            onPanel.mustKeep = R"(my-note="keep")";
            return onPanel;
        }(),
        {.name = "write-protected file",
            .userFolder = {},
            .plant = {},
            .whileSaving = {},
            .whileRunning = writeProtected,
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true},
    };
}

} // namespace Tavon::Ardenix::Testing::Battery
