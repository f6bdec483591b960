#include "Tests/Fuzz/Inputs.h"

#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "DataBinding/Client/WString.h"
#include "Examples/Gallery/Gallery.h"
#include "Examples/Host/PlainWindow.h"
#include "Platform/Foundation/File.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutReader.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/LayoutWriter.h"
#include "Vantaframe/Source/Objects/Menus/MenuFileReader.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/ShortcutFileReader.h"
#include "Vantaframe/Source/TemplateManager.h"
#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XmlDocument.h"
#include "common/include/TavPref/Conversion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace Tavon::Ardenix::Testing::Fuzz {

namespace {

using Example::Gallery;

/// Lets the step's painting and timers run, and deletes the windows closed meanwhile, as the main loop does at the end
/// of its turn: without that, each input would leave its window and backing store behind.
void settle()
{
    Platform::Application::shared().runLoopOneStep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// After a switch of layouts: a web page that the switch took down ends in the web engine's process and in ours over
/// a few turns of the loop, which a running program gives it at once. Without them every input would leave a page and
/// its process behind, and its memory would grow with each.
void letTheWebPagesEnd()
{
    constexpr int kTurns = 20;
    constexpr int kLongestTurn = 5;
    for (int turn = 0; turn < kTurns; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kLongestTurn);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// Where the files of each input go; emptied before each.
std::filesystem::path inputFolder(Gallery& gallery)
{
    return gallery.host().userPath("Fuzz");
}

/// A name that stays inside the input's folder, or none.
bool isSafeName(std::string_view name)
{
    const auto isAllowed = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c))
            || std::string_view("._-/ ").find(c) != std::string_view::npos;
    };
    return !name.empty() && name.size() <= 64 && name.front() != '/' && name.find("..") == std::string_view::npos
        && std::ranges::all_of(name, isAllowed);
}

/// Writes the input's files into the emptied folder, the first under `name`, and returns the first's path.
std::string asFile(Gallery& gallery, const std::string& name, std::string_view input)
{
    const auto folder = inputFolder(gallery);
    std::filesystem::remove_all(folder);
    std::string first;
    for (const auto& file : filesOf(input)) {
        const auto path = folder / (file.name.empty() ? name : file.name);
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        // A later file whose name clashes with a folder, or names one, is left out.
        const bool written = Platform::replaceFile(path.string(), file.contents);
        if (first.empty() && !written)
            throw std::runtime_error("Cannot write " + path.string());
        if (first.empty())
            first = path.string();
    }
    return first;
}

/// What the framework wrote at the path; empty when nothing is there.
std::string writtenAt(const std::string& path)
{
    constexpr std::size_t kLargest = 64U << 20U;
    return Platform::readFile(path, kLargest).bytes;
}

/// The first file of the input alone.
std::string_view mainFile(std::string_view input)
{
    return filesOf(input).front().contents;
}

/// Builds the file's objects in a window of their own, shows and draws them, then closes it all.
bool feedUI(Gallery& gallery, std::string_view input)
{
    const std::string path = asFile(gallery, "Input.xml", input);
    auto& factory = *Framework::ItemFactory::instance();
    const auto earlier = factory.topLevelObjects();
    bool loaded = false;
    {
        Example::PlainWindow window;
        loaded = factory.load(path, true, &window);
        if (loaded) {
            window.open();
            settle();
        }
    }
    // A palette of the file may have gone to the factory instead.
    auto added = factory.topLevelObjects();
    added.remove_if([&](const auto* object) { return std::ranges::find(earlier, object) != earlier.end(); });
    for (auto* object : added) {
        factory.removeContainer(object);
        delete object;
    }
    settle();
    return loaded;
}

bool feedTemplate(Gallery& gallery, std::string_view input)
{
    Framework::TemplateManager templates;
    return templates.loadTemplate(asFile(gallery, "Template.xml", input));
}

/// The theme goes into the user's themes and is read with the others, then given to a few controls.
bool feedTheme(Gallery& gallery, std::string_view input)
{
    const std::string path = gallery.host().userPath("UI/Themes/Fuzz.xml");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!Platform::replaceFile(path, mainFile(input)))
        throw std::runtime_error("Cannot write " + path);
    Framework::ControlThemeSet::finalize();
    if (const auto* theme = Framework::ControlThemeSet::instance()->find("fuzz")) {
        for (const char* type : {"slider", "checkbox", "button", "label", "edit", "image-button", "static-image"}) {
            Framework::AttributeMap attributes{{"width", "value:20;"}, {"control-size", "small"}};
            theme->apply(type, attributes);
            static_cast<void>(theme->getDefaultWidth(type));
            static_cast<void>(theme->getDefaultHeight(type));
        }
        feedUI(gallery,
            R"(<ardenix-ui><slider theme="fuzz" data-source="fuzz-size"/><checkbox theme="fuzz" caption="On"/>)"
            R"(<label theme="fuzz" caption="Size"/><image-button theme="fuzz"/><static-image theme="fuzz"/>)"
            R"(</ardenix-ui>)");
    }
    std::filesystem::remove(path);
    Framework::ControlThemeSet::finalize();
    return true;
}

/// Reads the layout at the path into a tree of its own, checks the tree and answers it as written back.
std::string layoutReadAndWritten(const std::string& path)
{
    Framework::LayoutTree tree;
    Framework::LayoutReader::read(path, tree);
    Framework::LayoutReader::layoutNameLookup(path);
    if (const auto problems = tree.selfCheck(); !problems.empty())
        throw std::logic_error("The layout tree is broken: " + problems.front());
    Utility::XML::Document document;
    Framework::createXML(document, tree, L"Fuzz");
    std::string text;
    document.saveToMemory(text);
    return text;
}

/// The layout written back is read again as the same: what a save writes, the next start reads whole.
bool feedLayout(Gallery& gallery, std::string_view input)
{
    const std::string written = layoutReadAndWritten(asFile(gallery, "Layout.xml", input));
    const std::string again = (inputFolder(gallery) / "Written.xml").string();
    if (!Platform::replaceFile(again, written))
        throw std::runtime_error("Cannot write " + again);
    if (const std::string rewritten = layoutReadAndWritten(again); rewritten != written)
        throw std::logic_error("A layout that was written reads back otherwise:\n" + written + "\nas:\n" + rewritten);
    return true;
}

bool feedStrings(Gallery& gallery, std::string_view input)
{
    Utility::String::Table table;
    const bool loaded = table.load(asFile(gallery, "Strings.xml", input), true, true);
    for (const wchar_t* category : {L"Application", L"Menus", L"Palettes"}) {
        std::vector<std::wstring> texts;
        table.getCategory(category, texts);
        static_cast<void>(table.getString(category, 0U) + table.getKey(category, 1U));
    }
    return loaded;
}

bool feedMenus(Gallery& gallery, std::string_view input)
{
    Framework::MenuDescriptions descriptions;
    return Framework::MenuFileReader(descriptions).read(asFile(gallery, "CommandBars.xml", input));
}

bool feedKeyTable(Gallery& gallery, std::string_view input)
{
    return Framework::ShortcutFileReader::ReadConfigFile(
        asFile(gallery, "ShortcutKeyTable.xml", input), *Framework::CSCKManager::Instance());
}

/// Opened as the user opens a key set, and read as a stored one too. An opened set is stored in the host's store, as
/// the user's sets are, and taken out again, so that the store does not grow with every input: the fuzzer would take
/// that for a leak, check for one after each input, and give up its checks after a thousand.
/// A set taken is saved as the user saves it, and that file is opened again as the same set.
bool feedKeySet(Gallery& gallery, std::string_view input)
{
    Framework::KeySetFormats::fromRecords(input);
    auto& keys = *gallery.framework().SCKManager();
    const unsigned id = keys.OpenSet(asFile(gallery, "Keys.txt", input), "Fuzz");
    if (id == Framework::ISCKManager::kNoKeySet)
        return false;
    keys.ReadFromSettings(static_cast<short>(id));
    const std::string saved = (inputFolder(gallery) / "Saved.txt").string();
    keys.SaveSet(saved);
    const std::string written = writtenAt(saved);
    const unsigned again = keys.OpenSet(saved, "Fuzz again");
    if (again == Framework::ISCKManager::kNoKeySet)
        throw std::logic_error("A key set that was saved cannot be opened again:\n" + written);
    keys.SaveSet(saved);
    if (writtenAt(saved) != written)
        throw std::logic_error("A key set that was saved reads back otherwise:\n" + written);
    for (const unsigned stored : {id, again})
        gallery.host().removeResource(fourCharCode("SCKT"), static_cast<ResourceId>(stored));
    return true;
}

/// Each of its presets is selected, one is added and deleted again.
bool feedPresets(Gallery& gallery, std::string_view input)
{
    const std::string path = gallery.host().userPath("Presets/Fuzz.xml");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!Platform::replaceFile(path, mainFile(input)))
        throw std::runtime_error("Cannot write " + path);
    {
        Framework::PresetsSerializer presets(TVXStringUTF8(path).GetWide());
        std::vector<DataBinding::WString> names;
        presets.GetPresetListNames(&names);
        presets.GetProtectedPresetListNames(nullptr);
        std::vector<std::string> sources;
        presets.GetPresetDataSourceNames(&sources);
        static_cast<void>(presets.getDefault());
        for (const auto& name : names) {
            try {
                presets.SelectNamedPreset(name);
            } catch (const TavPref::Detail::BadConversion&) {
                // A stored text that its source cannot take.
            }
        }
        presets.AddNamedPreset(L"Fuzzed");
        presets.DeleteNamedPreset(L"Fuzzed");
    }
    std::filesystem::remove(path);
    return true;
}

/// Persistent sources of each kind of value take what the settings hold, and give it back.
void takeSettings(Example::Host& host)
{
    host.addSource("fuzz-number", 0.5f, true);
    host.addSource("fuzz-count", 3, true);
    host.addSource("fuzz-size", Utility::Size{40, 20}, true);
    host.addSource("fuzz-switch", true, true);
    host.addSource("fuzz-texts", std::vector<DataBinding::WString>{L"a"}, true);
    host.addSource("fuzz-tint", Utility::Color::FromValue(0xFF336699), true);
    for (const char* name : {"fuzz-number", "fuzz-count", "fuzz-size", "fuzz-switch", "fuzz-texts", "fuzz-tint"})
        host.removeSource(name);
}

/// Read as the host reads its settings at the start, taken by the sources, and saved; what was saved is read again
/// and saved as it stands.
bool feedSettings(Gallery& gallery, std::string_view input)
{
    Example::Host& host = gallery.host();
    const std::string path = asFile(gallery, "Settings.xml", input);
    const bool loaded = host.loadSettings(path);
    takeSettings(host);
    if (host.saveSettings(path) && loaded) {
        const std::string written = writtenAt(path);
        host.loadSettings(path);
        takeSettings(host);
        static_cast<void>(host.saveSettings(path));
        if (writtenAt(path) != written)
            throw std::logic_error("Settings that were saved read back otherwise:\n" + written);
    }
    // The gallery's own sources save into a document of their own at the end.
    host.loadSettings(host.userPath("Settings.xml"));
    return loaded || input.empty();
}

/// Saved as a named layout of the user's and switched to, which rebuilds the whole user interface from it.
bool feedNamedLayout(Gallery& gallery, std::string_view input)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const std::wstring name = L"Fuzz";
    if (!layouts.getLayoutList().contains(name))
        layouts.saveLayout(name + L".xml", name);
    const std::string path = gallery.host().userPath("Layouts/Fuzz.xml");
    if (!Platform::replaceFile(path, mainFile(input)))
        throw std::runtime_error("Cannot write " + path);
    const auto list = layouts.getLayoutList();
    const auto found = list.find(name);
    if (found == list.end())
        throw std::logic_error("The layout that was saved is not listed");
    layouts.loadLayout(static_cast<std::size_t>(std::distance(list.begin(), found)));
    settle();
    letTheWebPagesEnd();
    // One that cannot be read is kept aside, and the stock layout shown.
    const bool taken = std::filesystem::exists(path);
    // What is shown is saved as the user's layout, as at the quit, and under the layout's name.
    layouts.save();
    if (taken)
        layouts.saveLayout(name + L".xml", name);
    return taken;
}

/// A picture file, decoded as images of every kind are.
bool feedImage(Gallery& gallery, std::string_view input)
{
    Utility::ImageBuffer image;
    const bool loaded = image.fromFile(TVXStringUTF8(asFile(gallery, "Picture.png", input)));
    static_cast<void>(image.getWidth());
    return loaded;
}

/// Has the host write one of the sources of the gallery's editors, which are shown in a palette of their own.
bool writeEditorSource(Gallery& gallery, const std::string& source, std::string_view text)
{
    // Shown once: each input would otherwise show another palette of editors, all of them listening to the same
    // sources.
    if (!gallery.framework().ItemFactory()->findObjectById("fuzz-curve")) {
        const std::string path = asFile(gallery, "Editors.xml",
            R"(<ardenix-ui><palette-background id="fuzz-editors">)"
            R"(<rgbcurve id="fuzz-curve" red_line="data-source:curve-red;" width="256" height="256"/>)"
            R"(<editgradient gradient-map="gradient-map" on-key-or-mouse-event="gradient-messages"/>)"
            R"(<applylighting image-source="lighting-image" fireflies-list="lights" brightness="light-brightness")"
            R"( distance="light-distance" elevation="light-elevation" spreads="light-spreads")"
            R"( directional-color="light-color"/>)"
            R"(</palette-background></ardenix-ui>)");
        if (!gallery.showUI(path))
            throw std::logic_error("The editors do not load");
        settle();
    }
    auto* found = DataBinding::typedSource<std::string>(gallery.host().getDataSource(source, false));
    if (!found)
        throw std::logic_error("The gallery has no source " + source);
    found->setValue(std::string(text), nullptr);
    settle();
    return true;
}

bool feedLights(Gallery& gallery, std::string_view input)
{
    return writeEditorSource(gallery, "lights", input);
}

bool feedGradient(Gallery& gallery, std::string_view input)
{
    return writeEditorSource(gallery, "gradient-map", input);
}

bool feedCurve(Gallery& gallery, std::string_view input)
{
    return writeEditorSource(gallery, "curve-red", input);
}

constexpr Kind kKinds[] = {
    {"ui", "Framework", feedUI},
    {"template", "", feedTemplate},
    {"theme", "", feedTheme},
    {"layout", "Layouts", feedLayout},
    {"string", "Strings", feedStrings},
    {"menu", "CommandBars.xml", feedMenus},
    {"key-table", "ShortcutKeyTable.xml", feedKeyTable},
    {"key-set", "", feedKeySet},
    {"preset", "Presets", feedPresets},
    {"settings", "", feedSettings},
    {"named-layout", "Layouts", feedNamedLayout},
    {"image", "Images", feedImage},
    {"light", "", feedLights},
    {"gradient", "", feedGradient},
    {"curve", "", feedCurve},
};

} // namespace

std::span<const Kind> kinds()
{
    return kKinds;
}

const Kind* findKind(std::string_view name)
{
    const auto found = std::ranges::find(kKinds, name, &Kind::name);
    return found == std::end(kKinds) ? nullptr : found;
}

std::vector<InputFile> filesOf(std::string_view input)
{
    constexpr std::string_view kMark = "\n--- ";
    std::vector<InputFile> files;
    std::string name;
    while (true) {
        const auto mark = input.find(kMark);
        files.push_back({name, input.substr(0, mark)});
        if (mark == std::string_view::npos)
            break;
        input.remove_prefix(mark + kMark.size());
        const auto lineEnd = input.find('\n');
        name = std::string(input.substr(0, lineEnd));
        input.remove_prefix(lineEnd == std::string_view::npos ? input.size() : lineEnd + 1);
        // A name that could lead out of the folder is replaced.
        if (!isSafeName(name))
            name = "Other.xml";
    }
    return files;
}

std::string feedAndCheck(const Kind& kind, Gallery& gallery, std::string_view input,
    const std::function<std::vector<std::string>()>& takeLog)
{
    takeLog();
    if (kind.feed(gallery, input))
        return {};
    const auto log = takeLog();
    const std::string folder = gallery.host().userPath("");
    const auto isTelling = [&](const std::string& line) {
        const bool passedOver = line.find(" does not exist.") != std::string::npos
            || line.find(" is not included again") != std::string::npos;
        return line.find(folder) != std::string::npos && !passedOver;
    };
    const auto told = std::ranges::count_if(log, isTelling);
    if (told == 1)
        return {};
    std::string lines;
    for (const auto& line : log)
        lines += "\n" + line;
    return "A refused input was told in " + std::to_string(told) + " lines instead of one:" + lines;
}

} // namespace Tavon::Ardenix::Testing::Fuzz
