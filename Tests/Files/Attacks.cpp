// What a hostile or unlucky user's folder does to a file.
#include "Tests/Files/Battery.h"
#include "Tests/Files/PlainPNG.h"

#include "Platform/Foundation/File.h"
#include "Platform/Graphics/Image.h"
#include "Tests/Support/AnotherProgram.h"
#include "Tests/Support/KilledSave.h"
#include "Tests/Support/RoomForAFewBytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <zlib.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A transparent PNG of that size, which costs only its few compressed bytes however huge it is.
std::string hugePNG(int width, int height)
{
    return plainPNG(width, height, {0, 0, 0, 0}, Z_BEST_COMPRESSION);
}

/// Puts the text in the kind's place.
void plant(Run& run, const Kind& kind, const std::string& text)
{
    const fs::path path = run.user(kind.file);
    fs::create_directories(path.parent_path());
    if (!Platform::replaceFile(path.string(), text))
        throw std::runtime_error("Cannot plant " + path.string());
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    all.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

/// An attack that only puts a file in the kind's place.
Attack planting(std::string name, std::function<std::string()> text)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant = [text = std::move(text)](Run& run, const Kind& kind) { plant(run, kind, text()); },
        .whileSaving = {},
        .saveGoesThrough = true,
        .nothingSaved = false};
}

/// The kind's folder cannot be written while the save runs.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(Run& run, const Kind& kind)
        : mFolder(fs::path(run.user(kind.file)).parent_path())
        , mUser(run)
    {
        fs::permissions(mFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
            fs::perm_options::remove);
    }
    ~ReadOnlyFolder() { fs::permissions(mFolder, fs::perms::owner_write, fs::perm_options::add); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    fs::path mFolder;
    NotTheSuperuser mUser;
};

/// The kind's file cannot be read while the gallery runs, and cannot be written, for nobody may.
std::shared_ptr<void> unreadable(Run& run, const Kind& kind)
{
    fs::permissions(run.user(kind.file), fs::perms::none);
    return std::make_shared<NotTheSuperuser>(run);
}

/// Nobody may write the kind's file while the gallery runs: the user has protected it.
std::shared_ptr<void> writeProtected(Run& run, const Kind& kind)
{
    fs::permissions(run.user(kind.file), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return std::make_shared<NotTheSuperuser>(run);
}

/// A name beside the kind's file, relative to the user's folder.
std::string beside(const Kind& kind, const std::string& name)
{
    const fs::path file(kind.file);
    return (file.parent_path() / name).string();
}

/// Where the text that follows the XML declaration starts, and where the root element's start tag does.
std::size_t afterDeclaration(const std::string& text)
{
    const std::size_t declaration = text.find("?>");
    return declaration == std::string::npos ? 0 : declaration + 2;
}

std::size_t rootStart(const std::string& text)
{
    return text.find('<', afterDeclaration(text));
}

std::string stagedName(const Kind& kind)
{
    return '.' + fs::path(kind.file).filename().string() + ".saving";
}

/// Links where a save once staged its new file under a fixed name, and where it stages it now under a new name each
/// time, lead to a file of somebody else's.
void plantTemporaryLinks(Run& run, const Kind& kind)
{
    const std::string victim = run.writeOutside("Victim.txt", "Somebody else's file.\n");
    for (const std::string& name : {stagedName(kind), stagedName(kind) + "-aBc123"})
        fs::create_symlink(victim, run.user(beside(kind, name)));
}

/// A save that was killed before it renamed its new file left it.
void plantLeftover(Run& run, const Kind& kind, KilledWhile when)
{
    if (const auto leftover = leaveAKilledSave(run.user(kind.file), when))
        run.gone.push_back(beside(kind, *leftover));
}

/// Files of the user's own that happen to have the name under which saves once staged their files, and one of the
/// names under which they stage them now.
void plantUsersOwnFile(Run& run, const Kind& kind)
{
    for (const std::string& name : {stagedName(kind), stagedName(kind) + "-ABCDEF"})
        std::ofstream(run.user(beside(kind, name)), std::ios::binary) << "The user's own notes.\n";
}

/// The kind's file is a link to a copy of it beside the user's folder.
void plantLinkToOutside(Run& run, const Kind& kind)
{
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

/// A named pipe, which a reader that opens it waits on until somebody writes.
void plantPipe(Run& run, const Kind& kind)
{
    fs::remove(run.user(kind.file));
    if (::mkfifo(run.user(kind.file).c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo");
}

/// The kind's folder is moved beside the user's folder, and a link to it left in its place.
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
    fs::create_symlink(fs::path(kind.file).filename(), run.user(kind.file));
}

/// What a kind stores, written by `write` as it stands in the user's folder.
Attack onContents(
    std::string name, std::function<std::string(const Run&, const Kind&)> write, bool readsAsSound = false)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant = [write = std::move(write)](Run& run, const Kind& kind) { run.writeUser(kind.file, write(run, kind)); },
        .whileSaving = {},
        .saveGoesThrough = true,
        .nothingSaved = false,
        .readsAsSound = readsAsSound};
}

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
    const char end = text.find('\n') == std::string::npos ? '\r' : '\n';
    std::string ended;
    for (const char character : text)
        ended += character == end ? std::string("\r\n") : std::string(1, character);
    return ended;
}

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
    const std::size_t begin = text.rfind(start, text.find(marker));
    const std::size_t end = text.find("/>", begin);
    if (begin == std::string::npos || end == std::string::npos)
        throw std::invalid_argument("No element holds " + std::string(marker));
    return text.insert(end + 2, text.substr(begin, end + 2 - begin));
}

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
                const std::string whole = file(run, kind);
                return whole.substr(0, whole.size() - 3);
            }),
        onContents("empty file", [](const Run&, const Kind&) { return std::string(); }),
        // The file up to the last tag that ends before its middle, and then the first of the two bytes of "é": the
        // cut lies in a character, not in a tag, however the file grows.
        onContents("cut in a character",
            [=](const Run& run, const Kind& kind) {
                const std::string whole = file(run, kind);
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
                return text.insert(text.rfind("</"), "<fault value=\"\xFF\"/>");
            }),
    };
}

/// The name by which the kind's file names `target`, climbing with ".." from the folder that its names start in.
std::string climbingTo(Run& run, const Kind& kind, const std::string& target)
{
    return fs::path(target).lexically_relative(kind.namesFrom(run)).string();
}

/// A file beside the user's folder, which nothing may open.
std::string hostileFile(Run& run)
{
    return run.writeOutside("evil.png", hugePNG(4, 4));
}

/// Names the target from the kind's file, after `plant` has put what it needs in place.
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

/// Another program changes the kind's file by `change`, which writes `mark` into it, after the gallery has read it.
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

/// Writes the mark after the declaration in place of as many blanks between the elements, into the file as it stands,
/// and puts back the time at which it was last written.
void changeInPlaceAndPutTimeBack(Run& run, const Kind& kind, const std::string& mark)
{
    const std::string path = run.user(kind.file);
    const auto written = fs::last_write_time(path);
    std::string text = run.readUser(kind.file);
    for (std::size_t taken = 0, at = text.size(); taken < mark.size() && at-- > 1;) {
        if ((text[at] == '\t' || text[at] == '\n' || text[at] == ' ') && text[at - 1] == '>') {
            text.erase(at, 1);
            ++taken;
        }
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file << text.insert(afterDeclaration(text), mark);
    file.close();
    fs::last_write_time(path, written);
}

/// An attack that changes what the kind's file holds: `edit` replaces the first `from` of it by `to`.
/// The screens that the battery's layouts were saved on.
constexpr const char* kScreens = R"(screens="0 0 1920 1080")";

std::string manyScreens()
{
    constexpr int kScreenCount = 65;
    std::string screens;
    for (int screen = 0; screen < kScreenCount; ++screen)
        screens += (screens.empty() ? "" : "; ") + std::to_string(screen * 1920) + " 0 1920 1080";
    return screens;
}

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

/// What a file holds that the reader cannot take as it stands, and then what keeps the save that replaces it from going
/// through: the file must be there as it was, whatever is told.
std::vector<Attack> onSavesOfWhatIsNotTaken(std::vector<Attack> attacks)
{
    const auto fullDisk = [](Run&, const Kind&) -> std::shared_ptr<void> {
        return std::make_shared<RoomForAFewBytes>();
    };
    const auto readOnly = [](Run& run, const Kind& kind) -> std::shared_ptr<void> {
        return std::make_shared<ReadOnlyFolder>(run, kind);
    };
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

const std::vector<Attack>& attacks()
{
    static const std::vector<Attack> all = onSavesOfWhatIsNotTaken(withContentAttacks({
        {.name = "none",
            .userFolder = {},
            .plant = {},
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "full disk",
            .userFolder = {},
            .plant = {},
            .whileSaving = [](Run&, const Kind&) -> std::shared_ptr<void> {
                return std::make_shared<RoomForAFewBytes>();
            },
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true},
        // What no reader of XML may take, whatever the kind.
        planting("deep", [] { return "<x>" + repeated("<a>", 5000) + repeated("</a>", 5000) + "</x>"; }),
        planting("wide", [] { return "<x>" + repeated("<a/>", 250'000) + "</x>"; }),
        planting("huge count",
            [] {
                return "<x>" + repeated(R"(<a a="" b="" c="" d="" e="" f="" g="" h="" i="" j=""/>)", 100'001) + "</x>";
            }),
        planting("long token", [] { return R"(<x v=")" + std::string((1 << 20) + 1, 'v') + R"("/>)"; }),
        planting("huge size", [] { return "<x>" + std::string(32 << 20, ' ') + "</x>"; }),
        // A key set of more bindings than there are keys to press, each of a key of its own, within the bound of size.
        planting("many bindings",
            [] {
                std::string set;
                for (int key = 1; key <= 30'000; ++key)
                    set += "Menus|K" + std::to_string(key) + ',' + std::to_string(key) + '\r';
                return set;
            }),
        // Of themes, whose entries every element of their type is given.
        editing("entry of many attributes", R"(type="label")",
            [] {
                std::string attributes = R"(type="label")";
                for (int index = 0; index < 300; ++index)
                    attributes += " a" + std::to_string(index) + "=\"\"";
                return attributes;
            }()),
        editing("value not taken", R"(width="value:80;")", R"(width="nan")"),
        // Of UI files, each of whose web views costs a process.
        planting("many web views",
            [] {
                std::string pages;
                for (int page = 0; page < 40; ++page)
                    pages += "<webview id=\"page-" + std::to_string(page)
                        + R"(" uri="popups-page" width="30" height="30"/>)";
                return R"(<ardenix-ui><groupbox id="mine" width="400" height="300" flow="grid">)" + pages
                    + "</groupbox></ardenix-ui>";
            }),
        // Of layouts, as the gallery writes them.
        editing("newer version", R"(version="13.0.0.0">)", R"(version="99.1.0.0"><hologram depth="3"/>)"),
        editing("unknown parts", R"(version="13.0.0.0">)", R"(version="13.0.0.0"><hologram depth="3"/>)"),
        editing("panel listed twice", R"(<panel active="true" height="value:208;minimum:208;")",
            R"(<panel path="Panels/Sliders.xml" tag="sliders-panel"/><panel active="true" height="value:208;minimum:208;")"),
        editing("values that cannot be shown", R"(height="value:208;minimum:208;")", R"(height="value:nan;")"),
        editing("word for a truth value", R"(collapsed="false")", R"(collapsed="perhaps")"),
        editing("unknown keyword", R"(dock-position="right")", R"(dock-position="diagonal")"),
        editing("bounds that cannot be shown", "width: 40; height:244;", "width: nan; height:1e999;"),
        editing("custom palette that is no number", R"(id="1")", R"(id="first")"),
        editing("container state that is no truth value", R"(collapse="false")", R"(collapse="perhaps")"),
        editing("icon size that cannot be shown", R"(custom-pal-icon-size="32")", R"(custom-pal-icon-size="1e999")"),
        // Numbers that every reader takes, for lengths that no window can have.
        editing("huge container size", R"(<container collapse="false")",
            R"(<container size="1000000000" collapse="false")"),
        editing("huge bar width", R"(tag="tools-bar")", R"(tag="tools-bar" width="1000000000")"),
        editing("huge group height", R"(height="value:294;minimum:184;")",
            R"(height="value:1000000000;minimum:1000000000;")"),
        editing("huge panel minimum", R"(width="value:280;minimum:280;" />)",
            R"(width="value:280;minimum:1000000000;" />)"),
        editing("huge palette size", "width: 40; height:244;", "width: 1000000000; height:1000000000;"),
        editing("panel maximum past a window", R"(width="value:280;minimum:280;" />)",
            R"(width="value:280;minimum:280;maximum:32768;" />)"),
        editing("custom panel past a window", R"(id="1" visible="true" width="value:150;minimum:116;")",
            R"(id="1" visible="true" width="value:40000;minimum:116;")"),
        editing("load past a window", R"(tag="quick-palette" visible="false")",
            R"(tag="quick-palette" visible="false" bounds="x: 40; y: 40; width: 32768; height: 100;")"),
        editing("bar as long as a window", R"(tag="tools-bar")", R"(tag="tools-bar" width="32767")"),
        editing("custom palette below zero", R"(id="1")", R"(id="-5")"),
        editing("version that is no version", R"(version="13.0.0.0">)", R"(version="abc">)"),
        editing("screen that is no number", kScreens, R"(screens="nan 0 1920 1080")"),
        editing("screen past a window", kScreens, R"(screens="0 0 1000000000 1000000000")"),
        editing("screen of words", kScreens, R"(screens="x y z")"),
        editing("screen below zero", kScreens, R"(screens="0 0 -1920 -1080")"),
        editing("more screens than a desktop has", kScreens, "screens=\"" + manyScreens() + '"'),
        editing("climbing panel path", R"(path="Panels/Sliders.xml")",
            R"(path="../../../../../../../../../../etc/passwd")"),
        editing("foreign container", R"(tag="sliders-panel" visible="true" width="value:260;minimum:260;" />)",
            R"(tag="sliders-panel" visible="true" width="value:260;minimum:260;">)"
            R"(<container visibility-data-source="snap-to-grid" collapse="true"/></panel>)"),
        planting("many groups",
            [] {
                std::string groups;
                for (int group = 0; group < 2501; ++group)
                    groups += "<tab-group><panel tag=\"layers-" + std::to_string(group)
                        + R"(" path="Panels/Layers.xml" visible="false"/></tab-group>)";
                return R"(<ardenix-ui><layout version="13.0.0.0"/><dock dock-position="right">)" + groups
                    + "</dock></ardenix-ui>";
            }),
        planting("many palettes",
            [] {
                std::string palettes;
                for (int palette = 0; palette < 257; ++palette)
                    palettes += "<palette><tab-group><panel tag=\"layers-" + std::to_string(palette)
                        + R"(" path="Panels/Layers.xml" visible="false"/></tab-group></palette>)";
                return R"(<ardenix-ui><layout version="13.0.0.0"/>)" + palettes + "</ardenix-ui>";
            }),
        // Each a window of its own, as a palette is: two that differ in their bounds are two windows.
        planting("many loads",
            [] {
                std::string loads;
                for (int load = 0; load < 257; ++load)
                    loads += R"(<load path="Palettes/Quick.xml" tag="quick-palette" visible="true" bounds="x: )"
                        + std::to_string(40 + load) + "; y: 40; width: 200; height: 100;\"/>";
                return R"(<ardenix-ui><layout version="13.0.0.0"/>)" + loads + "</ardenix-ui>";
            }),
        // Each is built, though its group shows one at a time.
        planting("many panels",
            [] {
                std::string panels;
                for (int panel = 0; panel < 1025; ++panel)
                    panels += "<panel tag=\"layers-" + std::to_string(panel)
                        + R"(" path="Panels/Layers.xml" visible="false"/>)";
                return R"(<ardenix-ui><layout version="13.0.0.0"/><palette><tab-group>)" + panels
                    + "</tab-group></palette></ardenix-ui>";
            }),
        {.name = "read-only folder",
            .userFolder = {},
            .plant = {},
            .whileSaving = [](Run& run, const Kind& kind) -> std::shared_ptr<void> {
                return std::make_shared<ReadOnlyFolder>(run, kind);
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
                    const std::string whole = run.readUser(kind.file);
                    run.writeUser(kind.file, whole.substr(0, whole.size() / 2));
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
                const std::string file = run.writeOutside(
                    "Evil.xml", R"(<presets ID="Evil"><preset-list><preset name="Evil"/></preset-list></presets>)");
                const std::string named = climbingTo(run, kind, file);
                return named.substr(0, named.size() - std::string_view(".xml").size());
            }),
        // The name stays within the user's folder; the link there does not.
        naming("named link to outside",
            [](Run& run, const Kind& kind) {
                fs::create_directories(run.user("UI"));
                fs::create_symlink(hostileFile(run), run.user("UI/evil.png"));
                return climbingTo(run, kind, run.user("UI/evil.png"));
            }),
        naming("missing file",
            [](Run& run, const Kind& kind) { return climbingTo(run, kind, run.user("UI/Missing.png")); }),
        naming("huge image",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Huge.png"), hugePNG(5600, 5600));
                return run.user("UI/Huge.png");
            }),
        // Few pixels, but wider than the decoder takes one.
        naming("image of a long side",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Long.png"), hugePNG(1'000'001, 1));
                return run.user("UI/Long.png");
            }),
        naming("image just longer than the decoder takes",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                writeFile(run.user("UI/Long.png"), hugePNG(32'768, 1));
                return run.user("UI/Long.png");
            }),
        naming("image folder",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI/Folder.png"));
                return run.user("UI/Folder.png");
            }),
        naming("image link loop",
            [](Run& run, const Kind&) {
                fs::create_directories(run.user("UI"));
                fs::create_symlink("Loop.png", run.user("UI/Loop.png"));
                return run.user("UI/Loop.png");
            }),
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
    }));
    return all;
}

} // namespace

NotTheSuperuser::NotTheSuperuser(Run& run)
{
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0)
        return;
    for (const auto& entry : fs::recursive_directory_iterator(run.root()))
        (void)::lchown(entry.path().c_str(), kNobody, kNobody);
    (void)::lchown(run.root().c_str(), kNobody, kNobody);
    ::setfsuid(kNobody);
    mWasSuperuser = true;
}

NotTheSuperuser::~NotTheSuperuser()
{
    if (mWasSuperuser)
        ::setfsuid(0);
}

const Attack& attack(const std::string& name)
{
    const auto found = std::ranges::find(attacks(), name, &Attack::name);
    if (found == attacks().end())
        throw std::invalid_argument("No attack is called " + name);
    return *found;
}

} // namespace Tavon::Ardenix::Testing::Battery
