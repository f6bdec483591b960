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
#include "Vantaframe/Source/Layout/LayoutReader.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/LayoutWriter.h"
#include "Vantaframe/Source/Objects/Menus/MenuFileReader.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/ShortcutFileReader.h"
#include "Vantaframe/Source/TemplateManager.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XmlDocument.h"
#include "common/include/TavPref/Conversion.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <filesystem>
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

/// Writes the input as a file of the user's folder, and returns its path.
std::string asFile(Gallery& gallery, const std::string& name, std::string_view input)
{
    std::string path = gallery.host().userPath("Fuzz/" + name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!Platform::replaceFile(path, input))
        throw std::runtime_error("Cannot write " + path);
    return path;
}

/// Builds the file's objects in a window of their own, shows and draws them, then closes it all.
void feedUI(Gallery& gallery, std::string_view input)
{
    const std::string path = asFile(gallery, "Input.xml", input);
    auto& factory = *Framework::ItemFactory::instance();
    const auto earlier = factory.topLevelObjects();
    {
        Example::PlainWindow window;
        if (factory.load(path, true, &window)) {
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
}

void feedTemplate(Gallery& gallery, std::string_view input)
{
    Framework::TemplateManager templates;
    templates.loadTemplate(asFile(gallery, "Template.xml", input));
}

/// The theme goes into the user's themes and is read with the others, then given to a few controls.
void feedTheme(Gallery& gallery, std::string_view input)
{
    const std::string path = gallery.host().userPath("UI/Themes/Fuzz.xml");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!Platform::replaceFile(path, input))
        throw std::runtime_error("Cannot write " + path);
    Framework::ControlThemeSet::finalize();
    if (const auto* theme = Framework::ControlThemeSet::instance()->find("fuzz")) {
        for (const char* type : {"slider", "checkbox", "button", "label", "edit"}) {
            Framework::AttributeMap attributes{{"width", "value:20;"}, {"control-size", "small"}};
            theme->apply(type, attributes);
            static_cast<void>(theme->getDefaultWidth(type));
            static_cast<void>(theme->getDefaultHeight(type));
        }
        feedUI(gallery,
            R"(<ardenix-ui><slider theme="fuzz" data-source="fuzz-size"/><checkbox theme="fuzz" caption="On"/>)"
            R"(<label theme="fuzz" caption="Size"/></ardenix-ui>)");
    }
    std::filesystem::remove(path);
    Framework::ControlThemeSet::finalize();
}

/// Reads the layout into a tree of its own, checks the tree and writes it back.
void feedLayout(Gallery& gallery, std::string_view input)
{
    Framework::LayoutTree tree;
    const std::string path = asFile(gallery, "Layout.xml", input);
    Framework::LayoutReader::read(path, tree);
    Framework::LayoutReader::layoutNameLookup(path);
    if (const auto problems = tree.selfCheck(); !problems.empty())
        throw std::logic_error("The layout tree is broken: " + problems.front());
    Utility::XML::Document document;
    Framework::createXML(document, tree, L"Fuzz");
    std::string text;
    document.saveToMemory(text);
}

void feedStrings(Gallery& gallery, std::string_view input)
{
    Utility::String::Table table;
    table.load(asFile(gallery, "Strings.xml", input), true, true);
    for (const wchar_t* category : {L"Application", L"Menus", L"Palettes"}) {
        std::vector<std::wstring> texts;
        table.getCategory(category, texts);
        static_cast<void>(table.getString(category, 0U) + table.getKey(category, 1U));
    }
}

void feedMenus(Gallery& gallery, std::string_view input)
{
    Framework::MenuDescriptions descriptions;
    Framework::MenuFileReader(descriptions).read(asFile(gallery, "CommandBars.xml", input));
}

void feedKeyTable(Gallery& gallery, std::string_view input)
{
    Framework::ShortcutFileReader::ReadConfigFile(
        asFile(gallery, "ShortcutKeyTable.xml", input), *Framework::CSCKManager::Instance());
}

/// Opened as the user opens a key set, and read as a stored one too.
void feedKeySet(Gallery& gallery, std::string_view input)
{
    Framework::KeySetFormats::fromRecords(input);
    gallery.framework().SCKManager()->OpenSet(asFile(gallery, "Keys.txt", input), "Fuzz");
}

/// Each of its presets is selected, one is added and deleted again.
void feedPresets(Gallery& gallery, std::string_view input)
{
    const std::string path = gallery.host().userPath("Presets/Fuzz.xml");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!Platform::replaceFile(path, input))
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
}

/// Has the host write one of the sources of the gallery's editors, which are shown in a palette of their own.
void writeEditorSource(Gallery& gallery, const std::string& source, std::string_view text)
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
}

void feedLights(Gallery& gallery, std::string_view input)
{
    writeEditorSource(gallery, "lights", input);
}

void feedGradient(Gallery& gallery, std::string_view input)
{
    writeEditorSource(gallery, "gradient-map", input);
}

void feedCurve(Gallery& gallery, std::string_view input)
{
    writeEditorSource(gallery, "curve-red", input);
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

} // namespace Tavon::Ardenix::Testing::Fuzz
