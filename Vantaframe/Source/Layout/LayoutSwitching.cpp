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
#include "Vantakit/Public/XmlDocument.h"

#include <sys/stat.h>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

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
        list.emplace_hint(list.end(), baseName, layout.displayName.value_or(baseName));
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
        mStockLayouts[baseName] = {layoutsData(baseName), fileName, {}};
    }

    mUserLayouts.clear();
    for (const TVXStringUTF8& path : xmlFilesIn(getUserFolderPath())) {
        const std::wstring fileName = path.GetFileNameFromPathName().GetWide();
        if (isSameName(fileName, getDefaultFileName()))
            continue;
        mUserLayouts[baseNameOf(fileName)] = {std::nullopt, fileName, path};
    }
}

// Every save lists the folder again, which may hold thousands of layouts: a name is read again only from a file that
// has changed since.
std::wstring LayoutManager::displayNameIn(const TVXStringUTF8& path)
{
    struct stat status {};
    if (::stat(path.GetUTF8(), &status) != 0)
        return LayoutReader::layoutNameLookup(path);

    const KnownName now{static_cast<std::uintmax_t>(status.st_size), status.st_mtim.tv_sec, status.st_mtim.tv_nsec, {}};
    auto& known = mLayoutNames[path.GetUTF8()];
    if (!known.name || known.size != now.size || known.seconds != now.seconds || known.nanoseconds != now.nanoseconds)
        known = {now.size, now.seconds, now.nanoseconds, LayoutReader::layoutNameLookup(path)};
    return *known.name;
}

ILayoutManager::LayoutList LayoutManager::getLayoutList()
{
    for (auto& [baseName, layout] : mUserLayouts) {
        if (!layout.displayName) {
            std::wstring name = displayNameIn(layout.path);
            layout.displayName = name.empty() ? baseName : std::move(name);
        }
    }
    return displayNamesOf(mUserLayouts);
}

ILayoutManager::LayoutList LayoutManager::getStockLayoutList()
{
    return displayNamesOf(mStockLayouts);
}

LayoutManager::NamedLayouts::const_iterator LayoutManager::findUserLayout(const std::wstring& name) const
{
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
    std::string text = layoutText(displayName, &changes);
    const std::wstring folder = getUserFolderPath();
    const bool isUsersLayout = fileName == getDefaultFileName();
    const bool isUnchanged = isUsersLayout && mUsersLayoutText == text && _AppServices()->fileExists(folder + fileName);
    if (isUnchanged || (isUsersLayout && mKeepUsersLayout))
        return;
    if (!_AppServices()->fileExists(folder))
        _AppServices()->createFolder(folder);
    const std::string path = TVXStringUTF8(folder + fileName).GetFSPath();
    // What another program wrote in the user's file since it was read is not saved over.
    const bool isChanged = isUsersLayout && mUsersLayoutAside.empty() && Platform::stampOf(path) != mUsersLayoutStamp;
    const Platform::SaveResult saved = Platform::saveFile(path, text,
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
        Platform::log("The layout \"" + path
            + "\" was changed by another program since it was read; that file is kept as \"" + saved.keptAs + "\".");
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
    std::string text;
    document.saveToMemory(text, changes);
    return text;
}

void LayoutManager::deleteLayout(std::size_t index)
{
    if (index < mUserLayouts.size())
        _AppServices()->deleteFile(getUserFolderPath() + fileNameAt(mUserLayouts, index));
    rebuildLayoutList();
}

void LayoutManager::deleteLayout(const std::wstring& name)
{
    if (const auto layout = findUserLayout(name); layout != mUserLayouts.end())
        deleteLayout(std::distance(mUserLayouts.cbegin(), layout));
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
