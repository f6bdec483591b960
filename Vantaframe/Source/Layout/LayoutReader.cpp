#include "Vantaframe/Source/Layout/LayoutReader.h"

#include "DataBinding/Client/BindingText.h"
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/XMLUtility.h"

#include <array>
#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

constexpr std::string_view kRootElement = "ardenix-ui";
/// Palettes, docks, groups, panels, bars and loaded files of one file. Far more than a screen can show, and what the
/// rest would build would take more memory than a workspace should.
constexpr int kMostElements = 5000;
constexpr std::array kBoundsNames{"x", "y", "width", "height"};

/// Lengths come in many units, and their conversions make 0 of any other text instead of refusing it.
bool holdsNumber(const std::string& text)
{
    return text.find_first_of("0123456789") != std::string::npos;
}

/// The four texts of "x: 10; y: 20; width: 200; height:300;" by their names; nothing when one is missing or no
/// number. They count by their order, not by the words before them.
std::optional<AttributeMap> parseBounds(const std::string& text)
{
    const auto pieces = Utility::String::Tokenizer<char>(text, ":;").getTokens();
    if (pieces.size() < 2 * kBoundsNames.size())
        return std::nullopt;

    AttributeMap bounds;
    for (std::size_t i = 0; i < kBoundsNames.size(); ++i) {
        const std::string& length = pieces[2 * i + 1];
        if (!holdsNumber(length))
            return std::nullopt;
        bounds[kBoundsNames[i]] = length;
    }
    return bounds;
}

/// The same where only whole pixels will do.
std::optional<Utility::Rect> parsePixelBounds(const std::string& text)
{
    const auto bounds = parseBounds(text);
    if (!bounds)
        return std::nullopt;

    const auto number = [&](const char* name) { return parse<int>(bounds->at(name)); };
    if (!std::ranges::all_of(kBoundsNames, [&](const char* name) { return number(name).has_value(); }))
        return std::nullopt;
    return Utility::Rect(*number("x"), *number("y"), *number("width"), *number("height"));
}

bool isTrue(const AttributeMap& attributes, const char* name)
{
    return valueOf(attributes, name) == "true";
}

} // namespace

LayoutReader::LayoutReader(LayoutTree& tree)
    : mTree(tree)
{
}

std::optional<Utility::VersionData> LayoutReader::read(const TVXStringUTF8& path, LayoutTree& tree, std::string* fault)
{
    LayoutReader reader(tree);
    const bool whole =
        Utility::XML::parseXML(nullptr, path, startElementHandler, endElementHandler, nullptr, &reader, fault);
    reader.finalizeTabGroup();
    std::string tooMany;
    if (reader.mElements > kMostElements)
        tooMany = "it holds more than " + std::to_string(kMostElements)
            + " palettes, docks, tab groups, panels, bars and loaded files, and what follows them is not read";
    if (!fault && !tooMany.empty())
        Platform::log("The layout \"" + std::string(path.GetUTF8()) + "\" cannot be read whole (" + tooMany + ").");
    else if (fault && whole && !reader.mFoundRoot)
        *fault = "it holds no <" + std::string(kRootElement) + "> element";
    else if (fault && whole)
        *fault = tooMany;
    return reader.mLayoutVersion;
}

std::wstring LayoutReader::layoutNameLookup(const TVXStringUTF8& path)
{
    // Only the start of the file is read, where the writer puts the name: a folder may hold thousands of layouts.
    constexpr std::size_t kNamedWithin = 64 << 10;
    const Platform::FileContents start = Platform::readFileStart(path.GetUTF8(), kNamedWithin);
    if (!start)
        return {};

    struct Lookup {
        std::wstring name;
        bool found = false;
    } lookup;
    const auto takeName = [](void* result, const char* element, const char** attributes) {
        auto& lookup = *static_cast<Lookup*>(result);
        if (!lookup.found && std::string_view(element) == "layout") {
            lookup.name = utf8_to_w(valueOf(toAttributeMap(attributes), "name"));
            lookup.found = true;
        }
    };
    // What is cut off makes the text end too early, which is no fault here.
    Utility::XML::parseXML(nullptr, start.bytes, takeName, nullptr, nullptr, &lookup);
    return lookup.name;
}

void LayoutReader::startElementHandler(void* userData, const char* name, const char** attributes)
{
    static_cast<LayoutReader*>(userData)->startElement(name, toAttributeMap(attributes));
}

void LayoutReader::endElementHandler(void* userData, const char* name)
{
    static_cast<LayoutReader*>(userData)->endElement(name);
}

void LayoutReader::startElement(std::string_view name, const AttributeMap& attributes)
{
    static const std::map<std::string_view, void (LayoutReader::*)(const AttributeMap&)> kElements{
        {"layout", &LayoutReader::parseLayout},
        {"palette", &LayoutReader::parsePalette},
        {"dock", &LayoutReader::parseDock},
        {"tab-group", &LayoutReader::parseTabGroup},
        {"panel", &LayoutReader::parsePanel},
        {"custom-panel", &LayoutReader::parseCustomPalettePanel},
        {"bar", &LayoutReader::parseBar},
        {"container", &LayoutReader::parseContainer},
        {"load", &LayoutReader::loadExternal},
    };

    if (!passesOperatingSystemFilter(attributes)) {
        if (name == "load")
            mTree.mFilteredExternals.insert(attributes);
    } else if (mInUIRoot) {
        const auto element = kElements.find(name);
        const bool isNode = element != kElements.end() && name != "layout" && name != "container";
        if (element != kElements.end() && !(isNode && ++mElements > kMostElements))
            (this->*element->second)(attributes);
    } else if (name == kRootElement) {
        mInUIRoot = mFoundRoot = true;
        LayoutManager::instance()->resetPaletteDefaultPosition();
    }
}

void LayoutReader::endElement(std::string_view name)
{
    if (name == kRootElement)
        mInUIRoot = false;
    else if (name == "palette")
        mpCurrentPalette = nullptr;
    else if (name == "dock")
        mpCurrentDock = nullptr;
    else if (name == "tab-group")
        finalizeTabGroup();
}

void LayoutReader::parseLayout(const AttributeMap& attributes)
{
    if (const std::string& version = valueOf(attributes, "version"); !version.empty())
        mLayoutVersion.emplace(version);

    const auto iconSize = parse<int>(valueOf(attributes, "custom-pal-icon-size"));
    if (auto* source = customPaletteIconSize(); source && iconSize)
        *source = *iconSize;
}

void LayoutReader::openPalette()
{
    mpCurrentPalette = mTree.mPalettes.emplace_back(mTree.make<PaletteLayout>());
}

PaletteLayout* LayoutReader::openPaletteOrDock() const
{
    return mpCurrentPalette ? mpCurrentPalette : mpCurrentDock;
}

void LayoutReader::parsePalette(const AttributeMap& attributes)
{
    openPalette();
    mpCurrentPalette->initializeFrom(attributes);
    mpCurrentPalette->setCompulsory(isTrue(attributes, "compulsory"));

    AttributeMap& kept = mpCurrentPalette->getAttributes();
    kept["caption"] = valueOf(attributes, "tag");
    if (const auto bounds = parseBounds(valueOf(attributes, "bounds"))) {
        for (const auto& [name, text] : *bounds)
            kept[name] = text;
    } else {
        kept.erase("bounds");
    }
}

void LayoutReader::parseDock(const AttributeMap& attributes)
{
    mpCurrentDock = mTree.mDocks.emplace_back(mTree.make<DockLayout>());
    mpCurrentDock->initializeFrom(attributes);
    mpCurrentDock->getAttributes()["flow"] = "auto";
    mpCurrentDock->getAttributes()["auto-size"] = "true";
}

void LayoutReader::parseTabGroup(const AttributeMap& attributes)
{
    TabGroupLayout* group = mpCurrentTabGroup = mTree.make<TabGroupLayout>();
    group->setAttributes(attributes);
    group->setVisibility(visibilityIn(attributes));
    group->setCollapsed(isTrue(attributes, "collapsed"));

    PaletteLayout* owner = openPaletteOrDock();
    if (!owner)
        return;
    group->setDefaultPaletteAttributes(owner);
    owner->appendTabGroup(group);
    if (group->isVisible())
        owner->setTabGroupVisible(group);
}

void LayoutReader::finalizeTabGroup()
{
    TabGroupLayout* group = std::exchange(mpCurrentTabGroup, nullptr);
    if (group && group->numVisibleTabs() == 0 && group->getPaletteLayout())
        group->getPaletteLayout()->hideTabGroup(group, false);
}

void LayoutReader::addToTabGroup(PanelLayout& panel, const AttributeMap& attributes)
{
    panel.setActive(isTrue(attributes, "active"));
    mpCurrentTabGroup->addTab(&panel);
    if (panel.isVisible())
        mpCurrentTabGroup->setTabVisible(&panel);
}

void LayoutReader::parsePanel(const AttributeMap& attributes)
{
    if (!mpCurrentTabGroup)
        return;

    auto* panel = mTree.make<PanelLayout>();
    panel->initializeFrom(attributes);
    panel->setTag(valueOf(attributes, "tag"));
    panel->setPath(valueOf(attributes, "path"));
    addToTabGroup(*panel, attributes);
}

void LayoutReader::parseCustomPalettePanel(const AttributeMap& attributes)
{
    const auto id = parse<int>(valueOf(attributes, "id"));
    if (!mpCurrentTabGroup || !id)
        return;

    auto* panel = mTree.mCustomPalettes[*id] = mTree.make<CustomPalettePanelLayout>(*id);
    panel->initializeFrom(attributes);
    panel->setCaption(valueOf(attributes, "caption"));
    addToTabGroup(*panel, attributes);
}

BarLayout* LayoutReader::findFloatingBar(const std::string& path) const
{
    BarLayout* last = nullptr;
    for (const PaletteLayout* palette : mTree.mPalettes) {
        for (BarLayout* bar : palette->getBars()) {
            if (bar->getPath() == path)
                last = bar;
        }
    }
    return last;
}

void LayoutReader::parseBar(const AttributeMap& attributes)
{
    // This is how the additions of a newer version give a bar of the user's the room that it needs now.
    if (const BarLayout* known = findFloatingBar(valueOf(attributes, "path"))) {
        for (const char* name : {"height", "width"}) {
            if (const std::string& length = valueOf(attributes, name); !length.empty())
                known->getPaletteLayout()->getAttributes()[name] = length;
        }
        return;
    }

    if (!openPaletteOrDock())
        openPalette();
    auto* bar = mTree.make<BarLayout>();
    bar->initializeFrom(attributes);
    bar->setPath(valueOf(attributes, "path"));
    bar->setTag(valueOf(attributes, "tag"));
    bar->setDefaultPaletteAttributes(openPaletteOrDock());
    bar->saveSettingsFromBarToPreferences();
    openPaletteOrDock()->addBar(bar);
}

void LayoutReader::parseContainer(const AttributeMap& attributes)
{
    const std::string& sizeText = valueOf(attributes, "size");
    const std::string& sizeName = valueOf(attributes, "size-data-source");
    if (const auto size = parse<Utility::Size>(sizeText); size && holdsNumber(sizeText) && !sizeName.empty()) {
        DataBinding::IDataSource* source = _AppServices()->getDataSource(sizeName, true);
        if (!source)
            source = _AppServices()->createSizeDataSource(sizeName, *size, true);
        if (auto* sizeSource = DataBinding::typedSource<Utility::Size>(source))
            *sizeSource = *size;
    }

    const std::string& visibleName = valueOf(attributes, "visibility-data-source");
    if (const auto collapsed = parse<bool>(valueOf(attributes, "collapse")); collapsed && !visibleName.empty()) {
        if (auto* visible = optionalSource<bool>(visibleName))
            *visible = !*collapsed;
    }
}

void LayoutReader::loadExternal(const AttributeMap& element)
{
    AttributeMap attributes = element;
    const auto bounds = parsePixelBounds(valueOf(attributes, "bounds"));
    if (!bounds)
        attributes.erase("bounds");

    // An object reads its "visible" as a boolean, which "hidden" is not.
    AttributeMap forObject = attributes;
    if (const std::string& text = valueOf(attributes, "visible"); !text.empty() && !DataBinding::hasDataSourceTag(text))
        forObject["visible"] = booleanText(visibilityIn(attributes) == ObjectVisibility::Visible);

    IFrameworkObject* object =
        ItemFactory::instance()->load(frameworkFile(valueOf(attributes, "path")), nullptr, forObject);
    if (!object)
        return;

    auto* node = mTree.make<LoadLayout>(object->asObject());
    node->initializeFrom(attributes);
    node->setTag(valueOf(attributes, "tag"));
    if (bounds) {
        object->moveAndSize(*bounds);
        object->flow();
    }
    if (auto* palette = dynamic_cast<Palette*>(object))
        palette->setPaletteLayout(node);
    mTree.mExternals.push_back(node);
}

} // namespace Tavon::Ardenix::Framework
