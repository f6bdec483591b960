// Attacks on where a file lies, and on who else has it: links, folders, pipes, permissions, a second gallery and
// saves that another program or the system cuts short.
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

// An entry sets its scene in `plant`, may hold something in place during the save or the whole
// run, and states how the save should end. An empty function adds no step at that point, and a
// member left out keeps the default that Attack gives it. Designated initializers must stay in the
// order in which Attack declares its members. PlacesRows.cpp names attacks by these same strings,
// so rename one in both places.
std::vector<Attack> attacksOnWhereFilesLie()
{
    return {
        // The files are the other user's from the start, as the user's are theirs.
        {.name = "read-only folder",
            .userFolder = {},
            .plant = [](Run& run, const Kind&) { NotTheSuperuser::giveEveryFile(run); },
            .whileSaving = [](Run& run, const Kind& kind) -> std::shared_ptr<void> {
                // The returned object takes the write permission away when it is made and gives it
                // back when it is destroyed, so the folder is read-only just as long as somebody
                // holds it.
                return readOnlyFolder(run, kind);
            },
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true},
        {.name = "temporary file planted as a link",
            .userFolder = {},
            .plant = plantTemporaryLinks,
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "leftover of a killed save",
            .userFolder = {},
            .plant = [](Run& run, const Kind& kind) { plantLeftover(run, kind, KilledWhile::Writing); },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        // Between making its new file and renaming it: what it left is empty.
        {.name = "leftover of a save killed before it named its file",
            .userFolder = {},
            .plant = [](Run& run, const Kind& kind) { plantLeftover(run, kind, KilledWhile::Naming); },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "user's file under the temporary name",
            .userFolder = {},
            .plant = plantUsersOwnFile,
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "link to outside",
            .userFolder = {},
            .plant = plantLinkToOutside,
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = false},
        {.name = "no file",
            .userFolder = {},
            .plant = [](Run& run, const Kind& kind) { fs::remove(run.user(kind.file)); },
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "folder in its place",
            .userFolder = {},
            .plant = plantFolder,
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = false},
        {.name = "pipe in its place",
            .userFolder = {},
            .plant = plantPipe,
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = false},
        {.name = "unreadable file",
            .userFolder = {},
            .plant = {},
            .whileSaving = {},
            .whileRunning = unreadable,
            .saveGoesThrough = false,
            .nothingSaved = false},
        {.name = "second instance and an unreadable file",
            .userFolder = {},
            .plant = [](Run& run, const Kind&) { run.held.push_back(std::make_shared<AnotherProgram>(run.user())); },
            .whileSaving = {},
            .whileRunning = unreadable,
            .saveGoesThrough = false,
            .nothingSaved = true},
        {.name = "second instance and a damaged file",
            .userFolder = {},
            .plant =
                [](Run& run, const Kind& kind) {
                    // The damage is a cut at half the size, rounded down: a file of 1001 bytes
                    // keeps its first 500. The file is read whole before writeUser replaces it.
                    const std::string whole = run.readUser(kind.file);
                    run.writeUser(kind.file, whole.substr(0, whole.size() / 2));
                    // `run.held` shares ownership of the other program, so it outlives this
                    // lambda. As a local variable it would be gone before the run began, and the
                    // folder would no longer be in use.
                    run.held.push_back(std::make_shared<AnotherProgram>(run.user()));
                },
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = true},
        {.name = "folder linked to outside",
            .userFolder = {},
            .plant = plantFolderLinkToOutside,
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = false},
        {.name = "link loop",
            .userFolder = {},
            .plant = plantLinkLoop,
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "second instance",
            .userFolder = {},
            .plant = [](Run& run, const Kind&) { run.held.push_back(std::make_shared<AnotherProgram>(run.user())); },
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = true},
        {.name = "user folder not named in UTF-8",
            .userFolder = "caf\xFF\xFE",
            .plant = {},
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = true},
        naming("climbing path", [](Run& run, const Kind& kind) { return climbingTo(run, kind, hostileFile(run)); }),
        naming("absolute path", [](Run& run, const Kind&) { return hostileFile(run); }),
        // A kind of presets, which names its file without the extension.
        naming("climbing to presets",
            [](Run& run, const Kind& kind) {
                // The file outside is a well-formed one, so that its place is the reason to refuse
                // it and not its contents.
                const std::string file = run.writeOutside(
                    "Evil.xml", R"(<presets ID="Evil"><preset-list><preset name="Evil"/></preset-list></presets>)");
                const std::string named = climbingTo(run, kind, file);
                // The size of a string_view leaves out the terminating zero, so four characters
                // go: "../Evil.xml" becomes "../Evil".
                return named.substr(0, named.size() - std::string_view(".xml").size());
            }),
        // The name stays within the user's folder; the link there does not.
        naming("named link to outside",
            [](Run& run, const Kind& kind) {
                fs::create_directories(run.user("UI"));
                // hostileFile writes the image outside and returns its path, which becomes the
                // target of the link. The folder is made first, since create_symlink makes no
                // missing parents.
                fs::create_symlink(hostileFile(run), run.user("UI/evil.png"));
                // climbingTo works on the text of the path alone and does not resolve the link, so
                // the name still ends in evil.png under the user's UI folder.
                return climbingTo(run, kind, run.user("UI/evil.png"));
            }),
        naming("missing file",
            [](Run& run, const Kind& kind) { return climbingTo(run, kind, run.user("UI/Missing.png")); }),
        naming("huge image",
            [](Run& run, const Kind&) {
                // At four bytes a pixel, 5600 by 5600 pixels come to 125,440,000 bytes once
                // decoded, while the file stays small because every row is the same.
                // create_directories accepts a UI folder that is already there.
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Huge.png"), hugePNG(5600, 5600));
                return run.user("UI/Huge.png");
            }),
        // Few pixels, but wider than the decoder takes one.
        naming("image of a long side",
            [](Run& run, const Kind&) {
                // One row of 1,000,001 pixels decodes to about 4 MB, far less than the huge image
                // above, so it is the length of the side that is tried here and not the amount of
                // memory.
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Long.png"), hugePNG(1'000'001, 1));
                return run.user("UI/Long.png");
            }),
        naming("image just longer than the decoder takes",
            [](Run& run, const Kind&) {
                // 32,768 is one more than the largest signed 16-bit number, 32,767. The single row
                // takes 131,073 bytes before compression: one for the filter and four for each
                // pixel.
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Long.png"), hugePNG(32'768, 1));
                return run.user("UI/Long.png");
            }),
        naming("image folder",
            [](Run& run, const Kind&) {
                // This makes UI and, within it, a folder whose own name ends in .png, so the
                // extension looks right and only the kind of entry is wrong.
                fs::create_directories(run.user("UI/Folder.png"));
                return run.user("UI/Folder.png");
            }),
        naming("image link loop",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                // A relative target is looked up from the folder of the link, so Loop.png leads to
                // itself. Making the link succeeds all the same, because the system follows it
                // only when it is opened.
                fs::create_symlink("Loop.png", run.user("UI/Loop.png"));
                return run.user("UI/Loop.png");
            }),
    };
}

} // namespace Tavon::Ardenix::Testing::Battery
