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
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/XMLUtility.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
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

/// What a length in whole pixels can hold. Within it, what the screens cannot show is brought down to them.
constexpr double kLongestLength = std::numeric_limits<int>::max();

/// Whether each number of a length ("value:200;minimum:100;", "50%w", "160") or of bounds is finite and within what
/// a length can hold, and no size is below zero; only the corner of bounds may lie left of or above the screens'
/// origin. A length bound to a source is the source's business.
bool isShowableLength(const std::string& text, bool isBounds)
{
    if (DataBinding::hasDataSourceTag(text))
        return true;
    const auto pieces = Utility::String::Tokenizer<char>(text, ":;").getTokens();
    const bool named = text.find(':') != std::string::npos;
    for (std::size_t i = named ? 1 : 0; i < pieces.size(); i += named ? 2 : 1) {
        const std::string& piece = pieces[i];
        double number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        const bool isUnit = std::all_of(end, piece.data() + piece.size(),
            [](char character) { return std::isalpha(static_cast<unsigned char>(character)) || character == '%'; });
        const bool isUnset = number == static_cast<double>(Utility::kNotSet);
        const bool isCorner = isBounds && i < 4;
        if (error != std::errc() || !std::isfinite(number) || (std::abs(number) > kLongestLength && !isUnset)
            || (number < 0 && !isUnset && !isCorner) || !isUnit)
            return false;
    }
    return true;
}

/// What "visible" may say: a keyword, a word holding one, or a source.
bool isVisibility(const std::string& text)
{
    return text.empty() || text == "true" || text.find("false") != std::string::npos
        || text.find("hidden") != std::string::npos || DataBinding::hasDataSourceTag(text);
}

bool isDockSide(const std::string& side)
{
    constexpr std::array<std::string_view, 6> kSides{"top", "bottom", "left", "right", "fill", "none"};
    return std::ranges::find(kSides, side) != kSides.end();
}

std::string inQuotes(const std::string& text)
{
    constexpr std::size_t kLongest = 60;
    return "\"" + (text.size() <= kLongest ? text : w_to_utf8(utf8_to_w(text.substr(0, kLongest))) + "...") + "\"";
}

std::string describe(const char* element, const AttributeMap& attributes)
{
    const std::string& tag = valueOf(attributes, "tag");
    return tag.empty() ? std::string("a ") + element : std::string("the ") + element + " " + inQuotes(tag);
}

} // namespace

LayoutReader::LayoutReader(LayoutTree& tree, std::string path)
    : mTree(tree)
    , mPath(std::move(path))
{
    for (const PaletteLayout* palette : tree.palettesAndDocks()) {
        for (const TabGroupLayout* group : palette->getTabGroups()) {
            for (const PanelLayout* panel : group->getPanels())
                mPanelTags.insert(panel->getTag());
        }
    }
}

void LayoutReader::remark(std::string part, bool kept)
{
    // A file may hold the same fault thousands of times.
    constexpr std::size_t kMostRemarks = 5;
    if (mRemarks.parts.size() < kMostRemarks)
        mRemarks.parts.push_back(std::move(part));
    else if (mRemarks.parts.size() == kMostRemarks)
        mRemarks.parts.emplace_back("and more");
    mRemarks.notKept = mRemarks.notKept || !kept;
}

void LayoutReader::refuseLengths(
    AttributeMap& attributes, const std::string& what, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const auto length = attributes.find(name);
        const bool isBounds = std::string_view(name) == "bounds";
        if (length == attributes.end() || length->second.empty()
            || (isShowableLength(length->second, isBounds) && (!isBounds || parseBounds(length->second))))
            continue;
        remark("\"" + std::string(name) + "\" of " + what + " cannot be " + inQuotes(length->second));
        attributes.erase(length);
    }
}

bool LayoutReader::isTrue(const AttributeMap& attributes, const char* name, const std::string& what)
{
    const std::string& text = valueOf(attributes, name);
    if (!text.empty() && text != "true" && text != "false")
        remark(
            "\"" + std::string(name) + "\" of " + what + " cannot be " + inQuotes(text) + ", which is taken as false");
    return text == "true";
}

void LayoutReader::checkVisibility(const AttributeMap& attributes, const std::string& what)
{
    if (const std::string& text = valueOf(attributes, "visible"); !isVisibility(text))
        remark("\"visible\" of " + what + " cannot be " + inQuotes(text) + ", which is taken as true");
}

std::optional<Utility::VersionData> LayoutReader::read(
    const TVXStringUTF8& path, LayoutTree& tree, std::string* fault, Remarks* remarks)
{
    LayoutReader reader(tree, path.GetUTF8());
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

    if (remarks)
        *remarks = std::move(reader.mRemarks);
    else if (!reader.mRemarks.parts.empty())
        Platform::log(describeRemarks(path, reader.mRemarks) + ".");
    return reader.mLayoutVersion;
}

std::string LayoutReader::describeRemarks(const TVXStringUTF8& path, const Remarks& remarks)
{
    std::string parts;
    for (const std::string& part : remarks.parts)
        parts += (parts.empty() ? "" : "; ") + part;
    return "The layout \"" + std::string(path.GetUTF8()) + "\" is not taken as it stands: " + parts;
}

std::wstring LayoutReader::layoutNameLookup(const TVXStringUTF8& path)
{
    // Only the start of the file is read, where the writer puts the name, and only up to the name: a folder may hold
    // thousands of layouts.
    constexpr std::size_t kNamedWithin = 16 << 10;
    const Platform::FileContents start = Platform::readFileStart(path.GetUTF8(), kNamedWithin);
    if (!start)
        return {};

    struct Found {
        std::wstring name;
    };
    const auto takeName = [](void*, const char* element, const char** attributes) {
        if (std::string_view(element) == "layout")
            throw Found{utf8_to_w(valueOf(toAttributeMap(attributes), "name"))};
    };
    try {
        // What is cut off makes the text end too early, which is no fault here.
        Utility::XML::parseXML(nullptr, start.bytes, takeName, nullptr, nullptr, nullptr);
    } catch (const Found& found) {
        return found.name;
    }
    return {};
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
        if (element == kElements.end())
            remark("<" + std::string(name) + "> is an element that this version does not know");
        else if (mSkipping > 0)
            mSkipping += name == "dock" ? 1 : 0;
        else if (!(isNode && ++mElements > kMostElements))
            (this->*element->second)(attributes);
    } else if (name == kRootElement) {
        mInUIRoot = mFoundRoot = true;
        LayoutManager::instance()->resetPaletteDefaultPosition();
    }
}

void LayoutReader::endElement(std::string_view name)
{
    if (mSkipping > 0 && name == "dock")
        --mSkipping;
    else if (mSkipping > 0)
        return;
    else if (name == kRootElement)
        mInUIRoot = false;
    else if (name == "palette")
        mpCurrentPalette = nullptr;
    else if (name == "dock")
        mpCurrentDock = nullptr;
    else if (name == "tab-group")
        finalizeTabGroup();
    else if (name == "panel" || name == "custom-panel")
        mpCurrentPanel = nullptr;
}

void LayoutReader::parseLayout(const AttributeMap& attributes)
{
    if (const std::string& version = valueOf(attributes, "version"); !version.empty()) {
        mLayoutVersion.emplace(version);
        const Utility::VersionData ours(Utility::VersionData::getVersionString());
        if (mLayoutVersion->isAtLeast(ours) && !ours.isAtLeast(*mLayoutVersion)) {
            remark("it was written by version " + version + ", which is newer than this one");
            mRemarks.newer = true;
        }
    }

    const std::string& iconText = valueOf(attributes, "custom-pal-icon-size");
    const auto iconSize = parse<int>(iconText);
    if (!iconText.empty() && !iconSize)
        remark("\"custom-pal-icon-size\" cannot be " + inQuotes(iconText));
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

void LayoutReader::parsePalette(const AttributeMap& element)
{
    AttributeMap attributes = element;
    const std::string what = describe("palette", attributes);
    refuseLengths(attributes, what, {"bounds", "width", "height"});
    checkVisibility(attributes, what);
    openPalette();
    mpCurrentPalette->initializeFrom(attributes);
    mpCurrentPalette->setCompulsory(isTrue(attributes, "compulsory", what));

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
    // A dock at no side of the screen would be put at one that nobody asked for, over what is there.
    if (const std::string& side = valueOf(attributes, "dock-position"); !side.empty() && !isDockSide(side)) {
        remark(
            "\"dock-position\" of a dock cannot be " + inQuotes(side) + ", so the dock and all it holds are not shown");
        mSkipping = 1;
        return;
    }
    checkVisibility(attributes, "a dock");
    mpCurrentDock = mTree.mDocks.emplace_back(mTree.make<DockLayout>());
    mpCurrentDock->initializeFrom(attributes);
    mpCurrentDock->getAttributes()["flow"] = "auto";
    mpCurrentDock->getAttributes()["auto-size"] = "true";
}

void LayoutReader::parseTabGroup(const AttributeMap& element)
{
    AttributeMap attributes = element;
    refuseLengths(attributes, "a tab group", {"width", "height"});
    checkVisibility(attributes, "a tab group");
    TabGroupLayout* group = mpCurrentTabGroup = mTree.make<TabGroupLayout>();
    group->setAttributes(attributes);
    group->setVisibility(visibilityIn(attributes));
    group->setCollapsed(isTrue(attributes, "collapsed", "a tab group"));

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
    panel.setActive(isTrue(attributes, "active", describe("panel", attributes)));
    mpCurrentTabGroup->addTab(&panel);
    if (panel.isVisible())
        mpCurrentTabGroup->setTabVisible(&panel);
}

LayoutReader::NamedFileState LayoutReader::tellOfNamedFile(
    std::string_view element, const AttributeMap& attributes) const
{
    const std::string& path = valueOf(attributes, "path");
    if (path.empty())
        return NamedFileState::Readable;
    const NamedFile file = findResource("Framework/" + path);
    if (file)
        return NamedFileState::Readable;
    Platform::log(mPath + ": the <" + std::string(element) + "> \"" + valueOf(attributes, "tag") + "\" names \"" + path
        + "\", which is not read: " + file.refusal + ".");
    return file.isMissing() ? NamedFileState::Missing : NamedFileState::Refused;
}

void LayoutReader::parsePanel(const AttributeMap& element)
{
    // One that is missing stays, for it may come with another version of the host.
    if (!mpCurrentTabGroup || tellOfNamedFile("panel", element) == NamedFileState::Refused)
        return;
    AttributeMap attributes = element;
    const std::string what = describe("panel", attributes);
    // A panel is one object, which one tab shows.
    if (const std::string& tag = valueOf(attributes, "tag"); !tag.empty() && !mPanelTags.insert(tag).second) {
        remark(what + " is listed more than once, and only the first is shown");
        return;
    }
    refuseLengths(attributes, what, {"width", "height"});
    checkVisibility(attributes, what);

    auto* panel = mTree.make<PanelLayout>();
    panel->initializeFrom(attributes);
    panel->setTag(valueOf(attributes, "tag"));
    panel->setPath(valueOf(attributes, "path"));
    addToTabGroup(*panel, attributes);
    mpCurrentPanel = panel;
}

void LayoutReader::parseCustomPalettePanel(const AttributeMap& attributes)
{
    const auto id = parse<int>(valueOf(attributes, "id"));
    if (mpCurrentTabGroup && !id)
        remark("a custom panel cannot have the id " + inQuotes(valueOf(attributes, "id")) + ", so it is not shown");
    if (!mpCurrentTabGroup || !id)
        return;

    AttributeMap checked = attributes;
    refuseLengths(checked, "the custom panel " + std::to_string(*id), {"width", "height"});
    checkVisibility(checked, "the custom panel " + std::to_string(*id));
    auto* panel = mTree.mCustomPalettes[*id] = mTree.make<CustomPalettePanelLayout>(*id);
    panel->initializeFrom(checked);
    panel->setCaption(valueOf(attributes, "caption"));
    addToTabGroup(*panel, attributes);
    mpCurrentPanel = panel;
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
    if (tellOfNamedFile("bar", attributes) == NamedFileState::Refused)
        return;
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
    AttributeMap checked = attributes;
    refuseLengths(checked, describe("bar", attributes), {"width", "height"});
    checkVisibility(checked, describe("bar", attributes));
    auto* bar = mTree.make<BarLayout>();
    bar->initializeFrom(checked);
    bar->setPath(valueOf(attributes, "path"));
    bar->setTag(valueOf(attributes, "tag"));
    bar->setDefaultPaletteAttributes(openPaletteOrDock());
    bar->saveSettingsFromBarToPreferences();
    openPaletteOrDock()->addBar(bar);
}

void LayoutReader::parseContainer(const AttributeMap& attributes)
{
    if (!mpCurrentPanel) {
        remark("a <container> stands outside every panel");
        return;
    }
    const std::string& collapse = valueOf(attributes, "collapse");
    const std::string& size = valueOf(attributes, "size");
    if (!collapse.empty() && collapse != "true" && collapse != "false") {
        remark("\"collapse\" of a container cannot be " + inQuotes(collapse));
    } else if (!size.empty() && (!isShowableLength(size, false) || !parse<Utility::Size>(size) || !holdsNumber(size))) {
        remark("\"size\" of a container cannot be " + inQuotes(size));
    } else {
        mpCurrentPanel->addContainerState(attributes, mPath);
    }
}

void LayoutReader::loadExternal(const AttributeMap& element)
{
    // One that is not there now may be there at the next start, when a plug-in is back.
    if (const NamedFile file = findResource("Framework/" + valueOf(element, "path")); !file && file.isMissing()) {
        remark("the file " + inQuotes(valueOf(element, "path"))
                + " of a <load> is not read, for it does not exist; the element is kept",
            true);
        mTree.mFilteredExternals.insert(element);
        return;
    }
    if (tellOfNamedFile("load", element) != NamedFileState::Readable)
        return;
    AttributeMap attributes = element;
    refuseLengths(attributes, describe("load", attributes), {"bounds"});
    checkVisibility(attributes, describe("load", attributes));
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
