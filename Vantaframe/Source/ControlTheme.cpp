#include "Vantaframe/Source/ControlTheme.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemsText.h"
#include "Vantaframe/Source/OpenUIFile.h"
#include "Vantaframe/Source/ToldOnce.h"
#include "Vantaframe/Source/UsersNumbers.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Public/XMLUtility.h"
#include "Vantakit/Source/ExpatParser.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace Tavon::Ardenix::Framework {

namespace {

using Dimension = Utility::UnitValue<int>;

/// The attributes for which an element's own value wins over the theme's.
constexpr std::array<std::string_view, 5> kFallbackKeys{
    "font-size", "text-style", "stroke-width", "control-size", "border-src"};

/// The attributes whose whole value names an image.
constexpr std::array<std::string_view, 8> kImageKeys{
    "src", "border-src", "image", "image-file", "image-up", "image-over", "image-down", "image-pushed"};

ControlThemeSet* sInstance = nullptr;

Dimension parseDimension(const std::string& text)
{
    return Dimension::parse(utf8_to_w(text));
}

/// The element's width or height in pixels, with the theme's parts in place of those that it does not set.
std::string completeDimension(const std::string& ownText, const std::string& themeText)
{
    const auto own = parseDimension(ownText);
    const auto theme = parseDimension(themeText);
    const auto part = [&](int (Dimension::*get)() const) {
        return (own.*get)() != Utility::kNotSet ? (own.*get)() : (theme.*get)();
    };

    Dimension completed;
    if (const int value = part(&Dimension::value); value != Utility::kNotSet)
        completed = value;
    completed.setMinimum(part(&Dimension::minimum));
    completed.setMaximum(part(&Dimension::maximum));
    return w_to_utf8(completed.toString());
}

/// Why the folder of the user's themes cannot be listed, by what stands in its place or in the place of the user's UI
/// folder; empty when it is a folder, when nothing is there, and when the user's folder itself is no folder, which is
/// told where the files saved in it are.
std::string refusalOfThemesFolder(const std::string& themes)
{
    struct stat status {};
    if (::stat(themes.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode) ? "" : "it is not a folder";
    if (errno == ELOOP)
        return "it is a link that leads round in a loop";
    const std::string ui = std::filesystem::path(themes).parent_path().string();
    return errno == ENOTDIR && ::stat(ui.c_str(), &status) == 0 ? "\"" + ui + "\" is not a folder" : "";
}

} // namespace

void ControlTheme::setControl(AttributeMap control)
{
    auto& entry = mControls[valueOf(control, "type")];
    entry = std::move(control);
}

void ControlTheme::apply(const std::string& element, AttributeMap& attributes) const
{
    const auto control = mControls.find(element);
    if (control == mControls.end())
        return;

    for (const auto& [key, themeValue] : control->second) {
        if (themeValue.empty() || key == "os" || key == "type")
            continue;
        auto& value = attributes[key];
        if (key == "width" || key == "height")
            value = completeDimension(value, themeValue);
        else if (value.empty() || std::ranges::find(kFallbackKeys, key) == kFallbackKeys.end())
            value = themeValue;
    }
}

int ControlTheme::getDefaultWidth(const std::string& type) const
{
    return getDimension(type, "width");
}

int ControlTheme::getDefaultHeight(const std::string& type) const
{
    return getDimension(type, "height");
}

int ControlTheme::getDimension(const std::string& type, const std::string& key) const
{
    const auto control = mControls.find(type);
    if (control == mControls.end())
        return Utility::kNotSet;
    return parseDimension(valueOf(control->second, key));
}

ControlThemeSet* ControlThemeSet::instance()
{
    if (!sInstance) {
        sInstance = new ControlThemeSet;
        sInstance->load();
    }
    return sInstance;
}

void ControlThemeSet::finalize()
{
    delete std::exchange(sInstance, nullptr);
}

const ControlTheme* ControlThemeSet::find(const std::string& name) const
{
    const auto theme = mThemes.find(name);
    return theme == mThemes.end() ? nullptr : &theme->second;
}

void ControlThemeSet::load()
{
    for (std::wstring folder : {_AppServices()->uiFolder(), _AppServices()->userUiFolder()}) {
        const bool isUsers = folder == _AppServices()->userUiFolder();
        // So that a line names the file as it is.
        if (!folder.ends_with(L'/'))
            folder += L'/';
        const std::wstring themes = folder + L"Themes";
        if (const std::string refusal = isUsers ? refusalOfThemesFolder(w_to_utf8(themes)) : std::string();
            !refusal.empty()) {
            if (!wasToldAlready(w_to_utf8(themes)))
                Platform::log("The user's themes in \"" + w_to_utf8(themes) + "\" are not read: " + refusal + ".");
            continue;
        }
        const std::vector<TVXStringUTF8> files = xmlFilesIn(themes);
        const std::size_t read = isUsers ? themesWithinTheBound(files) : files.size();
        for (std::size_t index = 0; index < read; ++index)
            addTheme(files[index], isUsers);
    }
}

std::size_t ControlThemeSet::themesWithinTheBound(const std::vector<TVXStringUTF8>& files)
{
    // They are read at every start and every switch of layouts, whether an element uses them or not: the user's themes
    // have the bound that the user's files of one layout have together.
    std::uintmax_t bytes = 0;
    for (std::size_t index = 0; index < files.size(); ++index) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(files[index].GetFSPath(), error);
        bytes += error ? 0 : size;
        if (bytes <= OpenUIFile::kMostBytes)
            continue;
        const std::string file = files[index].GetUTF8();
        if (!wasToldAlready(file, "themes past the bound"))
            Platform::log("The user's theme \"" + file + "\" is not read, nor the "
                + std::to_string(files.size() - index - 1)
                + " after it in its folder: together with those before it they would hold more than "
                + std::to_string(OpenUIFile::kMostBytes >> 20) + " MB.");
        return index;
    }
    return files.size();
}

void ControlThemeSet::addTheme(const TVXStringUTF8& path, bool isUsers)
{
    mUsersFile = isUsers ? path.GetUTF8() : std::string();
    mFile = path.GetUTF8();
    const bool isToldAlready = wasToldAlready(mFile);
    const Platform::LogReading reading(mFile);
    // Dropped as they go.
    std::optional<Platform::HeldLines> toldBefore;
    if (isToldAlready)
        toldBefore.emplace();
    const Utility::XML::ExpatParser parser(XML_ParserCreate(nullptr));
    mParser = parser.get();
    Utility::XML::parseXML(mParser, path, readXMLNodeStart, nullptr, nullptr, this);
    mParser = nullptr;
    mUsersFile.clear();
}

/// A user's theme is told once, here, of a file that it names in the wrong place, rather than by every element that
/// it would reach. A value that holds a data source or settings of its own is left to the element.
void ControlThemeSet::dropFilesThatAreNotRead(AttributeMap& entry) const
{
    const std::string& type = valueOf(entry, "type");
    const auto resourceFolder = [&](const std::string& key) -> std::optional<std::string> {
        if (key == "src" && type == "extern")
            return "Framework/";
        if (key == "content" || key == "flyout")
            return "Framework/Popups/";
        return std::nullopt;
    };
    std::vector<std::string> dropped;
    const auto drop = [&](const std::string& key, const std::string& value, const std::string& refusal) {
        Platform::log(mUsersFile + ": the theme gives <" + type + "> the " + key + " \"" + value
            + "\", which is not read: " + refusal + ".");
        dropped.push_back(key);
    };
    for (const auto& [key, value] : entry) {
        // A combo box's list file, which its items name unless they name a source or a category first.
        if (key == "items") {
            const ItemsText items(value);
            const bool namesFile = !items.namesDataSource() && !items.namesStringTable() && items.namesFile();
            if (const std::string refusal = namesFile ? refusalOfListFile(items.argument()) : std::string();
                !refusal.empty())
                drop(key, value, refusal);
            continue;
        }
        const bool namesImage = std::ranges::find(kImageKeys, key) != kImageKeys.end();
        const auto folder = resourceFolder(key);
        if (value.empty() || value.find(':') != std::string::npos || (!namesImage && !folder))
            continue;
        const NamedFile file = folder ? findResource(*folder, value) : findImage(utf8_to_w(value));
        if (file)
            continue;
        drop(key, value, !folder && file.isMissing() ? refusalOfMissingImage(value, mUsersFile) : file.refusal);
    }
    for (const auto& key : dropped)
        entry.erase(key);
}

/// Told once, here, as a file named in the wrong place is. The entry's "type" and "os" say what it is for.
void ControlThemeSet::dropNumbersThatAreNotTaken(AttributeMap& entry) const
{
    const std::string type = valueOf(entry, "type");
    AttributeMap values = entry;
    values.erase("type");
    values.erase("os");
    for (const RefusedNumber& refused : takeRefusedNumbers(type, values)) {
        Platform::log(mUsersFile + ": the theme gives <" + type + "> the " + refused.key + " \"" + refused.value
            + "\", which is not taken: " + refused.reason + ".");
        entry.erase(refused.key);
        for (const std::string& key : refused.alsoKeys)
            entry.erase(key);
    }
}

void ControlThemeSet::addControl(AttributeMap entry)
{
    if (!mCurrentTheme || !passesOperatingSystemFilter(entry))
        return;
    if (const std::size_t attributes = entry.size(); attributes > ControlTheme::kMostAttributes) {
        Platform::log(mFile + ", line " + std::to_string(mParser ? XML_GetCurrentLineNumber(mParser) : 0)
            + ": the <control> for <" + valueOf(entry, "type") + "> is ignored: it gives " + std::to_string(attributes)
            + " attributes, and an entry may give at most " + std::to_string(ControlTheme::kMostAttributes) + ".");
        return;
    }
    if (!mUsersFile.empty()) {
        dropFilesThatAreNotRead(entry);
        dropNumbersThatAreNotTaken(entry);
    }
    mCurrentTheme->setControl(std::move(entry));
}

void ControlThemeSet::readXMLNodeStart(void* set, const char* element, const char** attributes)
{
    auto& self = *static_cast<ControlThemeSet*>(set);
    const std::string_view name = element;
    auto entry = toAttributeMap(attributes);
    if (name == "ui-theme")
        self.mCurrentTheme = &self.mThemes.insert_or_assign(valueOf(entry, "name"), ControlTheme()).first->second;
    else if (name == "control")
        self.addControl(std::move(entry));
    else if (name == "include" && self.mParser) {
        // What it names would be taken for part of the theme.
        Platform::log(self.mFile + ", line " + std::to_string(XML_GetCurrentLineNumber(self.mParser))
            + ": <include> is ignored: a theme is read from its own file alone.");
    }
}

} // namespace Tavon::Ardenix::Framework
