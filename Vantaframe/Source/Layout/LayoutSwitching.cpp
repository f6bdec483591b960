// LayoutManager: saving, listing, loading and deleting named layouts.

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutReader.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LayoutWriter.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/XMLUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <filesystem>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

constexpr char kScreensAttribute[] = "screens";

/// Whether the name stays within the folder that it is appended to.
bool isPlainFileName(const std::wstring& name)
{
    return !name.empty() && !contains(name, L'/') && !contains(name, L'\0');
}

bool isSameName(const std::wstring& name, const std::wstring& other)
{
    return TVXStringUTF8(name).IsEqualNotCaseSensitive(other);
}

std::wstring baseNameOf(TVXStringUTF8 fileName)
{
    fileName.RemoveExtension();
    return fileName.GetWide();
}

/// Empty for an index past the end.
template <class Layouts>
std::wstring fileNameAt(const Layouts& layouts, std::size_t index)
{
    return index < layouts.size() ? std::next(layouts.begin(), index)->second.fileName : std::wstring();
}

template <class Layouts>
ILayoutManager::LayoutList displayNamesOf(const Layouts& layouts)
{
    ILayoutManager::LayoutList list;
    for (const auto& [baseName, layout] : layouts)
        list.emplace_hint(list.end(), baseName,
            layout.displayName && !layout.displayName->empty() ? utf8_to_w(*layout.displayName) : baseName);
    return list;
}

} // namespace

std::wstring LayoutManager::getUserFolderPath() const
{
    return _AppServices()->userFolder() + _AppServices()->stringTable()->getString(L"Str#", L"1003_6") + L"/";
}

std::wstring LayoutManager::getStockFolderPath() const
{
    return _AppServices()->uiFolder() + L"/" + layoutsData(L"DefaultLayoutFolder") + L"/";
}

void LayoutManager::rebuildLayoutList()
{
    mStockLayouts.clear();
    for (const TVXStringUTF8& path : xmlFilesIn(getStockFolderPath())) {
        const std::wstring fileName = path.GetFileNameFromPathName().GetWide();
        const std::wstring baseName = baseNameOf(fileName);
        mStockLayouts[baseName] = {
            std::make_shared<const std::string>(w_to_utf8(layoutsData(baseName))), fileName, {}, {}};
    }

    mUserLayouts.clear();
    for (const TVXStringUTF8& path : xmlFilesIn(getUserFolderPath())) {
        const std::wstring fileName = path.GetFileNameFromPathName().GetWide();
        if (isSameName(fileName, getDefaultFileName()))
            continue;
        mUserLayouts[baseNameOf(fileName)] = {nullptr, fileName, path, {}};
    }
}

// Every save lists the folder again, which may hold thousands of layouts: a name is read again only from a file that
// has changed since.
const LayoutManager::KnownName& LayoutManager::knownNameIn(const TVXStringUTF8& path)
{
    const std::optional<Platform::FileStamp> now = Platform::stampOf(path.GetUTF8());
    auto& known = mLayoutNames[path.GetUTF8()];
    if (!now || !known.name || known.stamp != now)
        known = {now, std::make_shared<const std::string>(LayoutReader::layoutNameLookup(path))};
    return known;
}

ILayoutManager::LayoutList LayoutManager::getLayoutList()
{
    for (auto& [baseName, layout] : mUserLayouts) {
        if (!layout.displayName) {
            const KnownName& known = knownNameIn(layout.path);
            layout.displayName = known.name;
            layout.listedStamp = known.stamp;
        }
    }
    return displayNamesOf(mUserLayouts);
}

std::optional<ILayoutManager::ListedLayout> LayoutManager::findLayout(const std::wstring& baseName)
{
    const auto found = mUserLayouts.find(baseName);
    if (found == mUserLayouts.end())
        return std::nullopt;
    NamedLayout& layout = found->second;
    if (!layout.displayName) {
        const KnownName& known = knownNameIn(layout.path);
        layout.displayName = known.name;
        layout.listedStamp = known.stamp;
    }
    const auto index = static_cast<std::size_t>(std::distance(mUserLayouts.begin(), found));
    return ILayoutManager::ListedLayout{index, layout.displayName->empty() ? baseName : utf8_to_w(*layout.displayName)};
}

ILayoutManager::LayoutList LayoutManager::getStockLayoutList()
{
    return displayNamesOf(mStockLayouts);
}

LayoutManager::NamedLayouts::const_iterator LayoutManager::findUserLayout(const std::wstring& name) const
{
    // Where the folder tells letter case apart, "MINE.xml" is another layout than "Mine.xml", which is the one asked
    // for; the first of another case would be one that the user did not choose.
    if (const auto exact = mUserLayouts.find(name); exact != mUserLayouts.end())
        return exact;
    return std::ranges::find_if(mUserLayouts, [&](const auto& entry) { return isSameName(entry.first, name); });
}

bool LayoutManager::isValidLayoutName(const std::wstring& name)
{
    return isPlainFileName(name) && !isSameName(name, baseNameOf(getDefaultFileName()))
        && findUserLayout(name) == mUserLayouts.end();
}

void LayoutManager::save()
{
    saveLayout(getDefaultFileName(), {});
}

// The folder may hold thousands of layouts, and the lists die with the framework: they are not made again.
void LayoutManager::saveAtTheEnd()
{
    writeLayout(getDefaultFileName(), {});
}

void LayoutManager::saveLayout(const std::wstring& fileName, const std::wstring& displayName)
{
    if (!isPlainFileName(fileName)) {
        Platform::log("A layout cannot be saved as \"" + w_to_utf8(fileName) + "\", which is not the name of a file.");
        return;
    }
    writeLayout(fileName, displayName);
    rebuildLayoutList();
}

void LayoutManager::writeLayout(const std::wstring& fileName, const std::wstring& displayName)
{
    // What is taken away for the time being is saved as shown, and comes back at the next start.
    keepTakenAwayClearOfTheShown();
    Utility::XML::WriteChanges changes;
    const bool isUsersLayout = fileName == getDefaultFileName();
    std::string text = layoutText(displayName, &changes);
    const std::wstring folder = getUserFolderPath();
    const bool isUnchanged = isUsersLayout && mUsersLayoutText == text && _AppServices()->fileExists(folder + fileName);
    if (isUnchanged || (isUsersLayout && mKeepUsersLayout))
        return;
    if (!_AppServices()->fileExists(folder))
        _AppServices()->createFolder(folder);
    const std::string path = TVXStringUTF8(folder + fileName).GetFSPath();
    // What another program wrote in the user's file since it was read is not saved over, nor what it put in the place
    // of a named layout since the user saw the list.
    const std::string change = isUsersLayout
        ? (mUsersLayoutAside.empty() && Platform::stampOf(path) != mUsersLayoutStamp
                ? "changed by another program since it was read"
                : "")
        : changeSinceListed(fileName, path);
    const bool isChanged = !change.empty();
    const Platform::SaveResult saved = Utility::XML::saveXMLFile(path, text,
        isChanged           ? "changed"
            : isUsersLayout ? mUsersLayoutAside
                            : std::string());
    if (saved.isWorthTelling())
        Platform::log("The layout \"" + path + "\" cannot be saved: " + saved.reason() + ".");
    if (saved && !changes.empty())
        Platform::log("The layout \"" + path + "\" is saved " + changes.describe() + ".");
    if (saved && isUsersLayout && !mUsersLayoutNotes.empty() && !saved.keptAs.empty()) {
        Platform::log("The layout \"" + path + "\" " + mUsersLayoutNotes
            + ", which this version does not keep, so it is kept as \"" + saved.keptAs + "\".");
    }
    if (saved && isChanged && !saved.keptAs.empty()) {
        Platform::log("The layout \"" + path + "\" was " + change + "; that file is kept as \"" + saved.keptAs + "\".");
    }
    if (saved && isUsersLayout) {
        mUsersLayoutStamp = Platform::stampOf(path);
        mUsersLayoutText = std::move(text);
        mUsersLayoutAside.clear();
        mUsersLayoutNotes.clear();
    }
}

std::string LayoutManager::layoutText(const std::wstring& displayName, Utility::XML::WriteChanges* changes)
{
    Utility::XML::Document document;
    createXML(document, mTree, displayName);
    Utility::XML::Node* layout = document.root() ? document.root()->mChildren.firstOf("layout") : nullptr;
    if (layout)
        layout->mAttributes.set(kScreensAttribute, screensText());
    std::string text;
    document.saveToMemory(text, changes);
    return text;
}

std::string LayoutManager::changeSinceListed(const std::wstring& fileName, const std::string& path) const
{
    const std::optional<Platform::FileStamp> now = Platform::stampOf(path);
    const auto listed = std::ranges::find_if(
        mUserLayouts, [&fileName](const auto& entry) { return entry.second.fileName == fileName; });
    // What is no file, such as a folder, is refused by the save and the delete, which say so.
    std::error_code error;
    if (!now || !std::filesystem::is_regular_file(std::filesystem::status(path, error)))
        return {};
    // A name that the list would not show has nothing to be compared with.
    if (listed == mUserLayouts.end()) {
        const bool isListable = isSameName(TVXStringUTF8(fileName).GetExtension().GetWide(), L"xml")
            && !isSameName(fileName, getDefaultFileName());
        return isListable ? "made by another program since the layouts were listed" : "";
    }
    const auto& stamp = listed->second.listedStamp;
    return stamp && stamp != now ? "changed by another program since it was listed" : "";
}

void LayoutManager::keepChangedAside(const std::string& path, const std::string& change)
{
    const Platform::SaveResult kept = Platform::keepFileAside(path, "changed");
    if (kept) {
        Platform::log("The layout \"" + path + "\" was " + change + ", so it is not deleted: that file is kept as \""
            + kept.keptAs + "\".");
    } else if (kept.isWorthTelling()) {
        Platform::log("The layout \"" + path + "\" was " + change
            + ", and cannot be kept aside in place of deleting it: " + kept.reason() + ".");
    }
}

void LayoutManager::deleteLayout(std::size_t index)
{
    if (index < mUserLayouts.size()) {
        const std::wstring fileName = fileNameAt(mUserLayouts, index);
        const std::wstring path = getUserFolderPath() + fileName;
        // The user was asked about the file that the list showed; one that stands in its place now is not theirs to
        // lose.
        const std::string file = TVXStringUTF8(path).GetFSPath();
        const std::string change = changeSinceListed(fileName, file);
        // Where no save may go, the host refuses the delete as well, and says why.
        if (change.empty() || !Platform::savesRefusal(file).empty())
            _AppServices()->deleteFile(path);
        else
            keepChangedAside(file, change);
    }
    rebuildLayoutList();
}

void LayoutManager::deleteLayout(const std::wstring& name)
{
    if (const auto layout = findUserLayout(name); layout != mUserLayouts.end())
        deleteLayout(std::distance(mUserLayouts.cbegin(), layout));
}

bool LayoutManager::wasSavedOnTheseScreens(const TVXStringUTF8& path)
{
    const std::string screens = screensSavedIn(path);
    return !screens.empty() && screens == screensText();
}

bool LayoutManager::wasSavedOnOtherScreens(const TVXStringUTF8& path)
{
    const std::string screens = screensSavedIn(path);
    return !screens.empty() && screens != screensText();
}

// The "layout" element stands at the start of the file, where the writer puts it.
std::string LayoutManager::screensSavedIn(const TVXStringUTF8& path)
{
    struct Found {
        std::string screens;
    };
    const auto takeScreens = [](void*, const char* element, const char** attributes) {
        if (std::string_view(element) == "layout")
            throw Found{valueOf(toAttributeMap(attributes), kScreensAttribute)};
    };
    constexpr std::size_t kWithin = 16 << 10;
    try {
        if (const Platform::FileContents start = Platform::readFileStart(path.GetUTF8(), kWithin))
            Utility::XML::parseXML(nullptr, start.bytes, takeScreens, nullptr, nullptr, nullptr);
    } catch (const Found& found) {
        return found.screens;
    }
    return {};
}

void LayoutManager::loadLayout(std::size_t index)
{
    mLayoutFileName = fileNameAt(mUserLayouts, index);
    rebuildUserInterface();
}

void LayoutManager::reloadCurrentLayout()
{
    save();
    rebuildUserInterface();
}

void LayoutManager::loadDefaultLayout(std::size_t index)
{
    mStockLayoutFileName = fileNameAt(mStockLayouts, index);
    mLoadStockLayout = true;
    rebuildUserInterface();
}

void LayoutManager::rebuildUserInterface()
{
    ItemFactory::instance()->shutdown();
    mSwitchingLayout = true;
    ItemFactory::instance()->reinitialize();

    mSwitchingLayout = false;
    mLoadStockLayout = false;
    mLayoutFileName.clear();
    mStockLayoutFileName.clear();
}

} // namespace Tavon::Ardenix::Framework
