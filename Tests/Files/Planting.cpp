// What the battery's attacks are made of (Planting.h).
#include "Tests/Files/Planting.h"
#include "Tests/Files/PlainPNG.h"

#include "Platform/Foundation/File.h"
#include "Platform/Graphics/Image.h"
#include "Tests/Support/AnotherProgram.h"
#include "Tests/Support/RoomForAFewBytes.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace fs = std::filesystem;

namespace {

/// The kind's folder cannot be written while the save runs.
class ReadOnlyFolder {
public:
    // `mUser` is made before the write bits go and is destroyed after the destructor has put one
    // back, so it is there for the whole time that the folder is read-only. The superuser may
    // write whatever the mode says, so the mode alone would not stop a save in tests run as root.
    ReadOnlyFolder(Run& run, const Kind& kind)
        : mFolder(fs::path(run.user(kind.file)).parent_path())
        , mUser(run)
    {
        fs::permissions(mFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
            fs::perm_options::remove);
    }
    // Only the owner's bit comes back: a folder of mode 0775 is 0555 while this object lives and
    // 0755 afterwards.
    ~ReadOnlyFolder() { fs::permissions(mFolder, fs::perms::owner_write, fs::perm_options::add); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    fs::path mFolder;
    NotTheSuperuser mUser;
};

/// Puts the text in the kind's place.
void plant(Run& run, const Kind& kind, const std::string& text)
{
    const fs::path path = run.user(kind.file);
    fs::create_directories(path.parent_path());
    // Throws when the text cannot be put there, so that no test goes on with the kind's former
    // contents and passes for the wrong reason.
    if (!Platform::replaceFile(path.string(), text))
        throw std::runtime_error("Cannot plant " + path.string());
}

/// A name beside the kind's file, relative to the user's folder.
std::string beside(const Kind& kind, const std::string& name)
{
    // "Layouts/Layout.xml" and "a" give "Layouts/a". For a file directly in the user's folder the
    // parent is empty and the name comes back alone.
    const fs::path file(kind.file);
    return (file.parent_path() / name).string();
}

// "Layouts/Layout.xml" gives ".Layout.xml.saving", without the folder, which callers add with
// beside().
std::string stagedName(const Kind& kind)
{
    return '.' + fs::path(kind.file).filename().string() + ".saving";
}

/// What a kind stores, written by `write` as it stands in the user's folder.
Attack onContents(
    std::string name, std::function<std::string(const Run&, const Kind&)> write, bool readsAsSound = false)
{
    // `write` runs before writeUser is entered, so it can still read the old file and return a
    // changed copy of it.
    return {.name = std::move(name),
        .userFolder = {},
        .plant = [write = std::move(write)](Run& run, const Kind& kind) { run.writeUser(kind.file, write(run, kind)); },
        .whileSaving = {},
        .saveGoesThrough = true,
        .nothingSaved = false,
        .readsAsSound = readsAsSound};
}

// Hands back the kind itself, so that a caller can go straight on to holdingNumber or
// holdingTwice. Both must be set, even where just one is used, and the exception names the kind
// that lacks them.
const Kind& storingNumbers(const Kind& kind)
{
    if (!kind.holdingNumber || !kind.holdingTwice)
        throw std::invalid_argument("The kind " + kind.name + " stores no numbers");
    return kind;
}

/// One stored number of the kind written as `number`.
Attack holding(std::string name, std::string number)
{
    return onContents(std::move(name),
        [number](const Run& run, const Kind& kind) { return storingNumbers(kind).holdingNumber(run, number); });
}

/// Each line ended by CR LF, as editors write them, whichever of the two the file ends its lines with.
std::string withCarriageReturnsAndLineFeeds(const std::string& text)
{
    // A file without any LF is taken to end its lines with CR. "a\nb" and "a\rb" both become
    // "a\r\nb". The text must not have CR LF ends already, or each would gain a second CR.
    const char end = text.find('\n') == std::string::npos ? '\r' : '\n';
    std::string ended;
    for (const char character : text)
        ended += character == end ? std::string("\r\n") : std::string(1, character);
    return ended;
}

// Little-endian, with its byte-order mark: "A" becomes 41 00. Bytes are widened, not characters,
// so only ASCII text keeps its meaning. The braces matter, since parentheses would read the
// character as a count.
std::string asUtf16(const std::string& text)
{
    std::string wide = "\xFF\xFE";
    for (const char character : text)
        wide += std::string{character, '\0'};
    return wide;
}

/// A layout's text with `elements` written at the end of its layout element.
std::string beforeLayoutEnd(std::string text, std::string_view elements)
{
    const std::size_t end = text.rfind("</layout>");
    if (end == std::string::npos)
        throw std::invalid_argument("The file holds no layout element");
    return text.insert(end, elements);
}

/// `text` with the element that `start` opens and that holds `marker` written again right after it.
std::string withElementTwice(std::string text, std::string_view start, std::string_view marker)
{
    // Finds the marker and goes back to the nearest `start` before it, then on to the first "/>".
    // The element must therefore close itself and have no children. With the marker tag="a", <bar
    // tag="a"/> becomes <bar tag="a"/><bar tag="a"/>.
    const std::size_t begin = text.rfind(start, text.find(marker));
    const std::size_t end = text.find("/>", begin);
    if (begin == std::string::npos || end == std::string::npos)
        throw std::invalid_argument("No element holds " + std::string(marker));
    return text.insert(end + 2, text.substr(begin, end + 2 - begin));
}

// The contents are worked out when an attack is planted, not when this list is made, so they come
// from the file as the run has it. In "zero byte" the literal is split to keep the digit 0 out of
// the octal escape before it, and `sv` keeps the length past the zero: three bytes in all.
const std::vector<Attack> contentAttacks()
{
    using namespace std::literals;
    const auto file = [](const Run& run, const Kind& kind) { return run.readUser(kind.file); };
    return {
        holding("NaN", "nan"),
        holding("infinity", "inf"),
        holding("minus infinity", "-inf"),
        holding("huge number", "1e999"),
        holding("negative number", "-1"),
        holding("number past 32 bits", "4294967296"),
        holding("number with an exponent", "1e5"),
        holding("number past a window", "32768"),
        holding("word for a number", "many"),
        holding("number with trailing junk", "12px3"),
        holding("no number", ""),
        holding("number of many digits", "1" + std::string(400, '0')),
        holding("hexadecimal number", "0x10"),
        holding("number with a plus sign", "+12"),
        holding("zero byte",
            std::string("4\0"
                        "0"sv)),
        holding("byte that is not UTF-8", "4\xE9"),
        onContents(
            "byte-order mark", [=](const Run& run, const Kind& kind) { return "\xEF\xBB\xBF" + file(run, kind); },
            true),
        onContents(
            "CR LF ends",
            [=](const Run& run, const Kind& kind) { return withCarriageReturnsAndLineFeeds(file(run, kind)); }, true),
        onContents("UTF-16 text", [=](const Run& run, const Kind& kind) { return asUtf16(file(run, kind)); }),
        onContents("nothing to show", [](const Run&, const Kind&) { return std::string("<ardenix-ui/>"); }),
        onContents("other root", [](const Run&, const Kind&) { return std::string("<settings/>"); }),
        onContents("cut short",
            [=](const Run& run, const Kind& kind) {
                // Three bytes reach into the last end tag even when a line end follows it:
                // "</settings>\n" is left as "</setting".
                const std::string whole = file(run, kind);
                return whole.substr(0, whole.size() - 3);
            }),
        onContents("empty file", [](const Run&, const Kind&) { return std::string(); }),
        // The file up to the last tag that ends before its middle, and then the first of the two bytes of "é": the
        // cut lies in a character, not in a tag, however the file grows.
        onContents("cut in a character",
            [=](const Run& run, const Kind& kind) {
                const std::string whole = file(run, kind);
                // In a file of 100 bytes whose last '>' up to offset 50 is at 47, the first 48
                // bytes stay and the lone byte follows. Without any such '>' the cut is at the
                // middle.
                const size_t tagEnd = whole.rfind('>', whole.size() / 2);
                const size_t cut = tagEnd == std::string::npos ? whole.size() / 2 : tagEnd + 1;
                return whole.substr(0, cut) + '\xC3';
            }),
        onContents(
            "duplicates", [](const Run& run, const Kind& kind) { return storingNumbers(kind).holdingTwice(run); }),
        // Each element of a layout that names one object, written twice where it stands.
        onContents("custom panel listed twice",
            [=](const Run& run, const Kind& kind) {
                return withElementTwice(file(run, kind), "<custom-panel", "id=\"1\"");
            }),
        onContents("bar listed twice",
            [=](const Run& run, const Kind& kind) {
                return withElementTwice(file(run, kind), "<bar", "tag=\"tools-bar\"");
            }),
        // A bar of its own tag, in a palette of its own, that shows the file of a floating bar before it.
        onContents("bar of another's file",
            [=](const Run& run, const Kind& kind) {
                return beforeLayoutEnd(file(run, kind),
                    R"(<palette bounds="x: 900; y: 700; width: 400; height: 244;"><bar tag="tools-bar-2" )"
                    R"(path="Bars/Tools.xml" orientation="vertical"/></palette>)");
            }),
        // A second dock at a side that holds one, with a panel of its own.
        onContents("dock listed twice",
            [=](const Run& run, const Kind& kind) {
                return beforeLayoutEnd(file(run, kind),
                    R"(<dock dock-position="right"><tab-group><panel tag="canvas2-panel" path="Panels/Canvas.xml"/>)"
                    "</tab-group></dock>");
            }),
        // What no workspace writes: a palette within a palette.
        onContents("palette inside a palette",
            [=](const Run& run, const Kind& kind) {
                return beforeLayoutEnd(file(run, kind),
                    R"(<palette tag="outer"><palette tag="inner"><tab-group><panel tag="canvas2-panel" )"
                    R"(path="Panels/Canvas.xml"/></tab-group></palette></palette>)");
            }),
        onContents("load listed twice",
            [=](const Run& run, const Kind& kind) {
                return withElementTwice(file(run, kind), "<load", "tag=\"quick-palette\"");
            }),
        // A number that is told, and then a fault: the file is not read, and only the fault is told.
        onContents("number before a fault",
            [](const Run& run, const Kind& kind) {
                std::string text = storingNumbers(kind).holdingNumber(run, "many");
                // The last "</" opens the root's end tag, so the fault comes after the number and
                // a reader meets the number first. The byte FF occurs nowhere in UTF-8.
                return text.insert(text.rfind("</"), "<fault value=\"\xFF\"/>");
            }),
    };
}

} // namespace

// Replaces what the file held. The folder must exist, since a stream makes none.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string hugePNG(int width, int height)
{
    return plainPNG(width, height, {0, 0, 0, 0}, Z_BEST_COMPRESSION);
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    all.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// `text` is a function, so a large text is made only when its attack is planted.
Attack planting(std::string name, std::function<std::string()> text)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant = [text = std::move(text)](Run& run, const Kind& kind) { plant(run, kind, text()); },
        .whileSaving = {},
        .saveGoesThrough = true,
        .nothingSaved = false};
}

// The superuser reads a file whatever its mode is, so the mode goes together with a
// NotTheSuperuser that the caller must hold for as long as the file is to be unreadable. The file
// must exist, or permissions throws.
std::shared_ptr<void> unreadable(Run& run, const Kind& kind)
{
    fs::permissions(run.user(kind.file), fs::perms::none);
    return std::make_shared<NotTheSuperuser>(run);
}

// The file can still be read, so only the save meets the obstacle. Its folder stays writable: the
// system would let a new file be renamed over this one, and a refusal has to come from looking at
// the file's own mode.
std::shared_ptr<void> writeProtected(Run& run, const Kind& kind)
{
    fs::permissions(run.user(kind.file), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return std::make_shared<NotTheSuperuser>(run);
}

// The offset just past the XML declaration, or 0 without one: "<?xml?><a/>" gives 7. Adding 2 to
// npos would wrap round to 1, hence the test.
std::size_t afterDeclaration(const std::string& text)
{
    const std::size_t declaration = text.find("?>");
    return declaration == std::string::npos ? 0 : declaration + 2;
}

std::size_t rootStart(const std::string& text)
{
    return text.find('<', afterDeclaration(text));
}

// Takes both the plain temporary name and one with a suffix of six characters. A save that wrote
// through either link would change Victim.txt.
void plantTemporaryLinks(Run& run, const Kind& kind)
{
    const std::string victim = run.writeOutside("Victim.txt", "Somebody else's file.\n");
    for (const std::string& name : {stagedName(kind), stagedName(kind) + "-aBc123"})
        fs::create_symlink(victim, run.user(beside(kind, name)));
}

void plantLeftover(Run& run, const Kind& kind, KilledWhile when)
{
    // What the killed save left is noted in `run.gone`, relative to the user's folder. When it
    // left nothing, nothing is noted.
    if (const auto leftover = leaveAKilledSave(run.user(kind.file), when))
        run.gone.push_back(beside(kind, *leftover));
}

// Unlike a leftover, these files are not added to `run.gone`: they have the look of temporary
// files by name only, and their text is the user's.
void plantUsersOwnFile(Run& run, const Kind& kind)
{
    for (const std::string& name : {stagedName(kind), stagedName(kind) + "-ABCDEF"})
        std::ofstream(run.user(beside(kind, name)), std::ios::binary) << "The user's own notes.\n";
}

void plantLinkToOutside(Run& run, const Kind& kind)
{
    // writeOutside first makes an empty file to obtain its path, so the copy needs
    // overwrite_existing. The contents stay as they were, and only the place is wrong. Copying
    // must come before the removal.
    const std::string copy = run.writeOutside(fs::path(kind.file).filename().string(), "");
    fs::copy_file(run.user(kind.file), copy, fs::copy_options::overwrite_existing);
    fs::remove(run.user(kind.file));
    fs::create_symlink(copy, run.user(kind.file));
}

void plantFolder(Run& run, const Kind& kind)
{
    fs::remove(run.user(kind.file));
    fs::create_directory(run.user(kind.file));
}

// mkfifo fails where a file already stands, hence the removal. Opening a pipe to read waits until
// somebody opens it to write, so a program that opens it without looking first would hang.
void plantPipe(Run& run, const Kind& kind)
{
    fs::remove(run.user(kind.file));
    if (::mkfifo(run.user(kind.file).c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo");
}

// Moves the whole folder, with whatever else lies in it, and leaves a link under its old name. For
// "UI/Themes/A.xml" that is UI/Themes, which becomes Themes outside. A file directly in the user's
// folder has no folder of its own to move and is refused.
void plantFolderLinkToOutside(Run& run, const Kind& kind)
{
    const fs::path folder = fs::path(kind.file).parent_path();
    if (folder.empty())
        throw std::invalid_argument(kind.name + " lies in the user's folder itself");
    const fs::path away = run.outside(folder.filename().string());
    fs::rename(run.user(folder.string()), away);
    fs::create_symlink(away, run.user(folder.string()));
}

void plantLinkLoop(Run& run, const Kind& kind)
{
    fs::remove(run.user(kind.file));
    // The target is the bare file name, looked up from the link's own folder, so the link leads to
    // itself.
    fs::create_symlink(fs::path(kind.file).filename(), run.user(kind.file));
}

// From /t/user/UI to /t/out/evil.png this gives "../../out/evil.png". Only the text of the paths
// counts: nothing need exist, and links are not followed.
std::string climbingTo(Run& run, const Kind& kind, const std::string& target)
{
    return fs::path(target).lexically_relative(kind.namesFrom(run)).string();
}

std::string hostileFile(Run& run)
{
    return run.writeOutside("evil.png", hugePNG(4, 4));
}

// `plant` puts the file in place and returns the name for it, which is then handed to the kind to
// write where it names files.
Attack naming(std::string name, std::function<std::string(Run&, const Kind&)> plant)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant = [plant = std::move(plant)](Run& run, const Kind& kind) { kind.names(run, plant(run, kind)); },
        .whileSaving = {},
        .saveGoesThrough = true,
        .nothingSaved = false};
}

std::vector<Attack> withContentAttacks(std::vector<Attack> attacks)
{
    std::ranges::move(contentAttacks(), std::back_inserter(attacks));
    std::ranges::move(swapAttacks(), std::back_inserter(attacks));
    std::ranges::move(markAttacks(), std::back_inserter(attacks));
    std::ranges::move(growthAttacks(), std::back_inserter(attacks));
    return attacks;
}

// The same mark goes to `change` and into `mustKeep`, so what is written and what is looked for
// afterwards cannot differ.
Attack changedAfterReading(
    std::string name, std::string mark, std::function<void(Run&, const Kind&, const std::string&)> change)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant = {},
        .whileSaving = {},
        .whileRunning = {},
        .afterReading = [mark, change](Run& run, const Kind& kind) { change(run, kind, mark); },
        .saveGoesThrough = true,
        .nothingSaved = false,
        .readsAsSound = false,
        .mustKeep = mark};
}

// Changes the file so that its time, and as a rule its size, do not show it. The mark goes in
// after the declaration, and as many blanks between tags are taken out to make up for it. With too
// few blanks the file grows by the difference.
void changeInPlaceAndPutTimeBack(Run& run, const Kind& kind, const std::string& mark)
{
    const std::string path = run.user(kind.file);
    const auto written = fs::last_write_time(path);
    std::string text = run.readUser(kind.file);
    // Goes backwards, so that an erased blank does not shift the places still to be looked at.
    // Only a blank right after a '>' goes, one for each byte of the mark.
    for (std::size_t taken = 0, at = text.size(); taken < mark.size() && at-- > 1;) {
        if ((text[at] == '\t' || text[at] == '\n' || text[at] == ' ') && text[at - 1] == '>') {
            text.erase(at, 1);
            ++taken;
        }
    }
    // Opened without truncation, this writes over the bytes of the same file instead of replacing
    // it. The new text is never shorter than the old, so no old end remains behind it.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file << text.insert(afterDeclaration(text), mark);
    file.close();
    // Must follow close(), which writes out what is buffered and so sets a new time.
    fs::last_write_time(path, written);
}

std::string manyScreens()
{
    constexpr int kScreenCount = 65;
    std::string screens;
    for (int screen = 0; screen < kScreenCount; ++screen)
        screens += (screens.empty() ? "" : "; ") + std::to_string(screen * 1920) + " 0 1920 1080";
    return screens;
}

// Only the first `from` is replaced, and a file without it throws, so that the attack cannot pass
// on an unchanged file.
Attack editing(std::string name, std::string from, std::string to)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant =
            [from = std::move(from), to = std::move(to)](Run& run, const Kind& kind) {
                std::string text = Platform::readFile(run.user(kind.file), 1 << 20).bytes;
                const std::size_t at = text.find(from);
                if (at == std::string::npos)
                    throw std::runtime_error(kind.file + " holds no " + from);
                plant(run, kind, text.replace(at, from.size(), to));
            },
        .whileSaving = {},
        .saveGoesThrough = true,
        .nothingSaved = false};
}

std::vector<Attack> onSavesOfWhatIsNotTaken(std::vector<Attack> attacks)
{
    const auto fullDisk = [](Run&, const Kind&) -> std::shared_ptr<void> {
        return std::make_shared<RoomForAFewBytes>();
    };
    const auto readOnly = [](Run& run, const Kind& kind) -> std::shared_ptr<void> { return readOnlyFolder(run, kind); };
    // Two kinds of contents that are not taken: one stays well formed with a single value refused,
    // the other is cut in half. Of the first, just the `plant` function is used, so its name is
    // left empty. The loop pairs each with three obstacles, which adds six attacks such as
    // "refused and full disk".
    const std::pair<std::string, std::function<void(Run&, const Kind&)>> contents[] = {
        {"refused", editing({}, R"(collapsed="false")", R"(collapsed="perhaps")").plant},
        {"damaged",
            [](Run& run, const Kind& kind) {
                const std::string whole = run.readUser(kind.file);
                run.writeUser(kind.file, whole.substr(0, whole.size() / 2));
            }},
    };
    for (const auto& [what, plant] : contents) {
        attacks.push_back({.name = what + " and full disk",
            .userFolder = {},
            .plant = plant,
            .whileSaving = fullDisk,
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true});
        attacks.push_back({.name = what + " and read-only folder",
            .userFolder = {},
            .plant = plant,
            .whileSaving = readOnly,
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true});
        // The write protection is held while the program runs and not just during the save, unlike
        // the full disk and the read-only folder.
        attacks.push_back({.name = what + " and write-protected",
            .userFolder = {},
            .plant = plant,
            .whileSaving = {},
            .whileRunning = writeProtected,
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true});
    }
    return attacks;
}

std::shared_ptr<void> readOnlyFolder(Run& run, const Kind& kind)
{
    // A shared_ptr<void> still destroys the object as a ReadOnlyFolder, so letting go of the last
    // handle gives the permission back.
    return std::make_shared<ReadOnlyFolder>(run, kind);
}

} // namespace Tavon::Ardenix::Testing::Battery
