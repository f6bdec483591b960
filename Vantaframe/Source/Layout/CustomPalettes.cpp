// LayoutManager: the palettes whose contents the host keeps.

#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/XmlFiles.h"

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

IFrameworkObject* LayoutManager::createNewCustomPalette(const Utility::Rect& rect, AttributeMap& attributes)
{
    // Without a readable number as its id, nothing is made or changed.
    const auto id = parse<int>(valueOf(attributes, "custom-palette-id"));
    if (!id)
        return nullptr;

    // The node is made once for each id. A later call for the same id keeps the node's attributes
    // and active state, and renews only the caption, the panel's id and the size binding; if the
    // panel exists, the rectangle is not used either.
    if (!mTree.mCustomPalettes.contains(*id)) {
        auto* made = mTree.mCustomPalettes[*id] = mTree.make<CustomPalettePanelLayout>(*id);
        made->initializeFrom(attributes);
        made->setActive(valueOf(attributes, "active") == "true");
    }
    CustomPalettePanelLayout* node = mTree.mCustomPalettes[*id];
    const std::string& caption = valueOf(attributes, "caption");
    node->setCaption(caption);

    // Read now, because a panel that is put into a palette is opened.
    ObjectVisibility visibility = node->getVisibility();
    if (Panel* panel = node->getPanel()) {
        panel->setCaption(utf8_to_w(caption));
    } else {
        PaletteLayout* made = createNewPalette({rect.x, rect.y}, node);
        // While the layout is being switched, a newly made palette always ends up hidden by the
        // hide() below, whatever the node remembered.
        if (mSwitchingLayout)
            visibility = ObjectVisibility::Invisible;
        // Made where the host asks, as where an item was dropped, it stays there, unless that lies over a dock or a
        // menu bar, whose tabs and menus it would hide: then it goes beside them, as a tab let go there does.
        else if (Palette* palette = made->getPalette(); palette && ItemFactory::instance()->isUIFrameworkLoaded())
            Palette::placeClearOfTheBars({palette});
    }
    // Asked for again, because createNewPalette() may have built the panel just now.
    // findCustomPalette() depends on this id to get from the panel back to its node.
    if (Panel* panel = node->getPanel())
        panel->setCustomPaletteID(*id);

    node->bind(customPaletteIconSize());
    // Puts back the state that was read before the palette was made, which opening it would
    // otherwise have lost.
    if (visibility != ObjectVisibility::Visible)
        node->hide(visibility);
    insertCustomPalette(node->getFrameworkObject());
    return node->getFrameworkObject();
}

IFrameworkObject* LayoutManager::createCustomPaletteObject(
    const std::string& name, IFrameworkObject* parent, AttributeMap* attributes)
{
    const TVXStringUTF8 path = customPaletteFile(name);
    if (path.IsEmpty())
        return nullptr;
    return attributes ? ItemFactory::instance()->load(path, parent, *attributes)
                      : ItemFactory::instance()->load(path, parent);
}

void LayoutManager::insertCustomPalette(IFrameworkObject* object)
{
    // A null object, as from a node whose panel could not be built, is left out. Duplicates are
    // refused because isCustomPaletteVisible() counts positions in this list.
    if (object && !contains(mCustomPalettePanels, object))
        mCustomPalettePanels.push_back(object);
}

CustomPalettePanelLayout* LayoutManager::findCustomPalette(IFrameworkObject* object) const
{
    const auto* host = dynamic_cast<ICustomPaletteButtonHost*>(object);
    if (!host)
        return nullptr;
    // The lookup goes by the id that the object carries and not by its address, so an object whose
    // id is not listed gives null.
    const auto entry = mTree.mCustomPalettes.find(host->getCustomPaletteID());
    return entry == mTree.mCustomPalettes.end() ? nullptr : entry->second;
}

bool LayoutManager::removeCustomPalette(IFrameworkObject* object)
{
    mCustomPalettePanels.remove(object);
    CustomPalettePanelLayout* node = findCustomPalette(object);
    if (!node)
        return false;

    // The id is read and its entry erased while the node is certain to exist, since removing the
    // tab may destroy it. The result is false for a node that is in no tab group.
    mTree.mCustomPalettes.erase(node->getCustomPaletteID());
    return node->getTabGroup() && node->getTabGroup()->removeTabAndDestroyEmptyPalette(node);
}

bool LayoutManager::removeCustomPaletteObject(IFrameworkObject* item)
{
    IFrameworkObject* parent = item ? item->getParentPtr() : nullptr;
    if (!parent)
        return false;

    // Detached before it is deleted, so that the parent never holds a pointer to a deleted child.
    parent->removeChild(item);
    delete item;
    // With two items, removing the first repaints the palette and returns false; removing the
    // second leaves it empty and returns what removeCustomPalette() reports. The parent is not
    // used after that call, because it may be gone.
    if (parent->getChildren().empty())
        return removeCustomPalette(parent);
    parent->invalidate();
    return false;
}

bool LayoutManager::customPaletteLayoutGoingAway(CustomPalettePanelLayout* node)
{
    // A node keeps its id for life, so it is listed under no other.
    return node && mTree.mCustomPalettes.erase(node->getCustomPaletteID()) > 0;
}

bool LayoutManager::isCustomPaletteVisible(short index)
{
    // With three panels listed, 0 to 2 are valid, and -1 or 3 counts as not visible.
    if (index < 0 || index >= std::ssize(mCustomPalettePanels))
        return false;
    const auto* panel = dynamic_cast<Panel*>(*std::next(mCustomPalettePanels.begin(), index));
    return panel && getVisibleStatus(panel->getLayoutObject());
}

bool LayoutManager::toggleCustomPalette(IFrameworkObject* object)
{
    return togglePanel(findCustomPalette(object));
}

} // namespace Tavon::Ardenix::Framework
