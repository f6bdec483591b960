#include "Vantaframe/Source/Layout/LayoutReader.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutReaderValues.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/UsersNumbers.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/XMLUtility.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;
using namespace LayoutValues;

namespace {

constexpr std::string_view kRootElement = "ardenix-ui";
/// Palettes, docks, groups, panels, bars and loaded files of one file. Far more than a screen can show, and what the
/// rest would build would take more memory than a workspace should.
constexpr int kMostElements = 5000;

struct KnownAttributes {
    /// As lines name an element of the kind.
    std::string_view words;
    /// What the reader takes of it, and the writer gives back or makes anew. A save would drop any other.
    std::set<std::string_view> names;
};

/// By element. Every attribute of a "load" is written back as it was read. A stock layout may give an element more,
/// for the object that it builds; only a user's own layout is saved over.
const std::map<std::string_view, KnownAttributes>& knownAttributes()
{
    static const std::map<std::string_view, KnownAttributes> kKnown{
        {kRootElement, {"<ardenix-ui>", {}}},
        {"layout", {"<layout>", {"version", "platform", "name", "custom-pal-icon-size", "screens"}}},
        {"palette",
            {"palette",
                {"tag", "bounds", "visible", "compulsory", "width", "height", "layout-background-color",
                    "supports-dragdrop", "supports-docking", "palette-padding", "dynamic-content", "enhanceable",
                    "enhanced", "collapsed", "palette-title", "special-title"}}},
        {"dock", {"dock", {"dock-position", "dock-display", "visible", "flow", "auto-size"}}},
        {"tab-group",
            {"tab group",
                {"collapsed", "visible", "width", "height", TabGroupLayout::kFoldedAttribute,
                    TabGroupLayout::kOpenedLastAttribute}}},
        {"panel", {"panel", {"tag", "path", "visible", "active", "width", "height"}}},
        {"custom-panel", {"custom panel", {"id", "caption", "visible", "active", "width", "height"}}},
        {"bar",
            {"bar",
                {"tag", "path", "visible", "orientation", "external-visible", "external-visible-value", "width",
                    "height"}}},
        {"container", {"container", {"visibility-data-source", "collapse", "size", "size-data-source"}}},
    };
    return kKnown;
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
        const std::string why =
            !isBounds || parseBounds(length->second) ? whyNotShowable(length->second, isBounds) : "";
        remark("\"" + std::string(name) + "\" of " + what + " cannot be " + inQuotes(length->second) + why);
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
    reader.mTellsWhatASaveDrops = remarks != nullptr;
    // A layout may name thousands of panels that are missing.
    const Platform::LogReading reading(path.GetUTF8());
    const bool tells = reader.mTellsWhatASaveDrops;
    const Utility::XML::Handlers handlers{startElementHandler, endElementHandler, nullptr,
        tells ? noteHandler : nullptr, tells ? unreadHandler : nullptr, tells ? unkeptHandler : nullptr};
    const bool whole = Utility::XML::parseXML(nullptr, path, handlers, &reader, fault);
    reader.finalizeTabGroup();
    reader.remarkNotes();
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

std::string LayoutReader::layoutNameLookup(const TVXStringUTF8& path)
{
    // Only the start of the file is read, where the writer puts the name, and only up to the name: a folder may hold
    // thousands of layouts. A name too long for that start is read on, as far as the reader would read the file.
    constexpr std::size_t kNamedWithin = 16 << 10;
    constexpr std::size_t kLargestLayout = 32 << 20;
    struct Found {
        std::string name;
    };
    const auto takeName = [](void*, const char* element, const char** attributes) {
        if (std::string_view(element) == "layout")
            throw Found{valueOf(toAttributeMap(attributes), "name")};
    };
    for (std::size_t within = kNamedWithin; within <= kLargestLayout; within *= 4) {
        const Platform::FileContents start = Platform::readFileStart(path.GetUTF8(), within);
        if (!start)
            return {};
        try {
            // What is cut off makes the text end too early, which is no fault here.
            Utility::XML::parseXML(nullptr, start.bytes, takeName, nullptr, nullptr, nullptr);
        } catch (const Found& found) {
            return std::move(found.name);
        }
        // Only the start tag of a layout that is cut off in it is read on.
        if (start.bytes.size() < within || start.bytes.find("<layout") == std::string::npos)
            return {};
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
            mSkipping += name == mSkippedName ? 1 : 0;
        else if (!(isNode && ++mElements > kMostElements)) {
            const AttributeMap taken = withoutNumbersPastAWindow(name, attributes);
            remarkUnknownAttributes(name, taken);
            (this->*element->second)(taken);
        }
    } else if (name == kRootElement) {
        remarkUnknownAttributes(name, attributes);
        mInUIRoot = mFoundRoot = true;
        LayoutManager::instance()->resetPaletteDefaultPosition();
    }
}

std::string LayoutReader::whatIs(std::string_view element, const AttributeMap& attributes)
{
    const auto known = knownAttributes().find(element);
    const std::string words(known == knownAttributes().end() ? element : known->second.words);
    const std::string& tag = valueOf(attributes, "tag");
    return words.starts_with('<') ? words : tag.empty() ? "a " + words : "the " + words + " " + inQuotes(tag);
}

AttributeMap LayoutReader::withoutNumbersPastAWindow(std::string_view element, const AttributeMap& attributes)
{
    struct Built {
        std::string_view element;
        /// What the object that the node builds is, as the numbers of its element are read.
        const char* object;
        /// The layout's own sizes and frames, which it bounds itself and writes back.
        std::initializer_list<std::string_view> boundElsewhere;
    };
    static const Built kBuilt[] = {
        {"palette", "palette", {"bounds", "width", "height"}},
        {"dock", "palette", {}},
        {"tab-group", "tab-group", {"width", "height"}},
        {"panel", "panel", {"width", "height"}},
        {"custom-panel", "panel", {"width", "height"}},
        {"bar", "palette", {"width", "height"}},
        {"load", "palette", {"bounds"}},
    };
    AttributeMap taken = attributes;
    const auto* built = std::ranges::find(kBuilt, element, &Built::element);
    if (built == std::end(kBuilt))
        return taken;
    for (const RefusedNumber& refused : takeWindowNumbersOfALayout(built->object, taken, built->boundElsewhere)) {
        remark("\"" + refused.key + "\" of " + whatIs(element, attributes) + " cannot be " + inQuotes(refused.value)
            + ", for " + refused.reason);
    }
    return taken;
}

void LayoutReader::remarkUnknownAttributes(std::string_view element, const AttributeMap& attributes)
{
    const auto known = knownAttributes().find(element);
    if (!mTellsWhatASaveDrops || known == knownAttributes().end())
        return;
    const std::string what = whatIs(element, attributes);
    for (const auto& [name, value] : attributes) {
        if (name != "os" && !known->second.names.contains(name))
            remark(inQuotes(name) + " of " + what + " is not kept by this version");
    }
}

void LayoutReader::noteHandler(void* userData, const std::string& markup)
{
    auto& reader = *static_cast<LayoutReader*>(userData);
    ++(markup.starts_with("<!--") ? reader.mComments : reader.mInstructions);
}

void LayoutReader::unkeptHandler(void* userData, std::string_view markup)
{
    auto& reader = *static_cast<LayoutReader*>(userData);
    ++(markup == "<!DOCTYPE" ? reader.mDocumentTypes : reader.mCdataSections);
}

void LayoutReader::unreadHandler(void* userData, const std::string&)
{
    ++static_cast<LayoutReader*>(userData)->mUnreadReferences;
}

void LayoutReader::remarkNotes()
{
    const std::pair<std::size_t, const char*> counts[] = {{mComments, "comment"},
        {mInstructions, "processing instruction"}, {mDocumentTypes, "document type declaration"},
        {mCdataSections, "CDATA section"}, {mUnreadReferences, "reference to what is not read"}};
    std::string notes;
    for (const auto& [number, what] : counts) {
        if (number == 0)
            continue;
        const std::string counted = std::to_string(number) + ' ' + what + (number == 1 ? "" : "s");
        notes += (notes.empty() ? "" : " and ") + counted;
    }
    if (notes.empty())
        return;
    // They are lost only when the file is saved over, which keeps it aside and says so.
    if (mRemarks.parts.empty())
        mRemarks.notes = "holds " + notes;
    else
        remark("it holds " + notes + ", which this version does not keep");
}

void LayoutReader::endElement(std::string_view name)
{
    if (mSkipping > 0 && name == mSkippedName)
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
    if (const std::string& version = valueOf(attributes, "version"); !isVersion(version)) {
        remark("\"version\" cannot be " + inQuotes(version) + ", so the file is taken as one that names no version");
    } else if (!version.empty()) {
        mLayoutVersion.emplace(version);
        const Utility::VersionData ours(Utility::VersionData::getVersionString());
        if (mLayoutVersion->isAtLeast(ours) && !ours.isAtLeast(*mLayoutVersion)) {
            remark("it was written by version " + version + ", which is newer than this one");
            mRemarks.newer = true;
        }
    }

    // A layout whose screens cannot be read is read as one saved before layouts kept them, and the save writes the
    // screens of the moment.
    const std::string& screens = valueOf(attributes, "screens");
    if (const std::string fault = screensFault(screens); !fault.empty()) {
        remark("\"screens\" cannot be " + inQuotes(screens) + " (" + fault
            + "), so the file is taken as one that names no screens");
    }

    const std::string& iconText = valueOf(attributes, "custom-pal-icon-size");
    // Any whole number is taken: the writer writes whatever the host's source holds, and the round trip keeps it.
    const auto iconSize = parse<int>(iconText);
    if (!iconText.empty() && !iconSize)
        remark("\"custom-pal-icon-size\" cannot be " + inQuotes(iconText));
    if (auto* source = customPaletteIconSize(); source && iconSize)
        *source = *iconSize;
}

} // namespace Tavon::Ardenix::Framework
