/*
 * Builds a panel from its UI file once its tab group has a control, links node and panel to each
 * other, and then applies the container states that the layout remembered. Visibility of the node
 * and presence of the panel on the screen are two things: a visible node may lie behind another
 * tab or in a collapsed group. Opening and closing go through the tab group, which records the
 * open and the selected tabs.
 */
#include "Vantaframe/Source/Layout/PanelLayout.h"

#include "DataBinding/Client/BindingText.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>

#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

PanelLayout::PanelLayout() = default;

PanelLayout::~PanelLayout()
{
    // The member is cleared before the panel is unlinked, so that a call back into panelGone()
    // finds no match and returns.
    if (Panel* panel = std::exchange(mpPanel, nullptr)) {
        panel->setLayoutObject(nullptr);
        deleteIfDetached(panel);
    }
}

IFrameworkObject* PanelLayout::getFrameworkObject() const
{
    return mpPanel;
}

PaletteLayout* PanelLayout::getPaletteLayout() const
{
    return mpTabGroup ? mpTabGroup->getPaletteLayout() : nullptr;
}

void PanelLayout::setDefaultPaletteAttributes(PaletteLayout* palette)
{
    setPanelPaletteAttributes(palette->getAttributes());
}

void PanelLayout::constructPanel(TabGroupLayout* group)
{
    // A new control loads all panels of its group, so perhaps this one.
    if (!group->getTabGroupControl()) {
        // This comes back here for the panels of the group, now with a control, so the nested
        // calls go straight to the loading below.
        group->constructTabGroup(group->getPaletteLayout());
        if (contains(group->getPanels(), this))
            return;
    }
    if (mpPanel || !group->getTabGroupControl())
        return;

    mpPanel = createObject(group->getFrameworkObject());
    if (!mpPanel)
        return;
    mpTabGroup = group;
    mpPanel->setLayoutObject(this);
    mpPanel->hide();
    applyContainerStates();
}

// A state names sources, which must be those of a container of this panel: else a layout file could set any source.
void PanelLayout::applyContainerStates()
{
    // Emptying the member makes the states apply once: a panel that is built again later finds
    // none.
    std::vector<AttributeMap> states = std::exchange(mContainerStates, {});
    std::vector<std::string> foreign;
    for (IFrameworkObject* child : mpPanel->getChildren()) {
        auto* container = dynamic_cast<Container*>(child);
        if (!container || !container->getCollapseSource())
            continue;
        const auto* visibility =
            dynamic_cast<const DataBinding::INamedDataSource*>(container->getVisibilityAttribute().getDataSource());
        const std::string visibilityName = visibility ? visibility->getName() : std::string();
        const std::string& sizeName = container->getCollapseSourceName();
        // The visibility source decides where the state names one, and the size source otherwise.
        // A state with visibility "a" and size "b" thus goes to the container shown by "a", even
        // if that one is sized by "c"; "b" is then reported as foreign and not written.
        const auto state = std::ranges::find_if(states, [&](const AttributeMap& entry) {
            const std::string& named = valueOf(entry, "visibility-data-source");
            return named.empty() ? valueOf(entry, "size-data-source") == sizeName : named == visibilityName;
        });
        if (state == states.end())
            continue;

        if (const std::string& name = valueOf(*state, "size-data-source"); name == sizeName) {
            if (auto* size = optionalSource<Utility::Size>(name); size && !valueOf(*state, "size").empty())
                *size = *parse<Utility::Size>(valueOf(*state, "size"));
        } else if (!name.empty()) {
            foreign.push_back(name);
        }
        if (const std::string& name = valueOf(*state, "visibility-data-source");
            !name.empty() && name == visibilityName) {
            // An absent state of collapse changes nothing; "true" hides the container, and other
            // text shows it.
            if (auto* visible = optionalSource<bool>(name); visible && !valueOf(*state, "collapse").empty()) {
                *visible = valueOf(*state, "collapse") != "true";
                // The container has given or taken its height to or from the file's height of the panel, which the
                // layout remembers as it was with the container so.
                keepRememberedHeight();
            }
        }
        // A state that found its container is taken out, so that the loop below reports just the
        // remaining ones.
        states.erase(state);
    }

    for (const AttributeMap& state : states) {
        const std::string& name = valueOf(state, "visibility-data-source");
        foreign.push_back(name.empty() ? valueOf(state, "size-data-source") : name);
    }
    // A file may name thousands: the line names a few, as the layout's other lines do.
    for (std::string& name : foreign)
        name = "\"" + name + "\"";
    if (!foreign.empty())
        Platform::log("The layout \"" + mStatesLayout + "\" remembers containers of the panel \"" + mPath
            + "\" by the sources " + Platform::fewOf(foreign)
            + ", which belong to no container of it; they are left alone."
            + LayoutManager::instance()->setUsersLayoutAside(mStatesLayout, "refused"));
}

// Does nothing for a height that is absent, bound to a data source or not readable as a length:
// the panel then keeps the height it has.
void PanelLayout::keepRememberedHeight()
{
    const std::string& text = valueOf(mAttributes, "height");
    if (text.empty() || DataBinding::hasDataSourceTag(text))
        return;
    if (const int height = Utility::UnitValue<int>::parse(mb_to_w(text)).value(); isSet(height))
        mpPanel->setHeight(height);
}

Panel* PanelLayout::createObject(IFrameworkObject* parent)
{
    return dynamic_cast<Panel*>(ItemFactory::instance()->loadRemembered(frameworkFile(mPath), parent, mAttributes));
}

void PanelLayout::panelGone(Panel* panel)
{
    if (!panel || panel != mpPanel)
        return;
    // Cleared before the unlinking, for the same reason as in the destructor.
    mpPanel = nullptr;
    panel->setLayoutObject(nullptr);
}

void PanelLayout::setVisibility(ObjectVisibility visibility)
{
    LayoutObject::setVisibility(visibility);
    // With tabs A and B open and B selected, making A visible changes A's node but leaves its
    // panel hidden.
    showOrHide(mpPanel, isVisible() && !isCovered());
    LayoutManager::instance()->PanelChanged(this);
}

bool PanelLayout::isCovered() const
{
    if (!mpTabGroup)
        return false;
    const PanelLayout* selected = mpTabGroup->getActiveTab();
    return mpTabGroup->isCollapsed() || (selected && selected != this);
}

void PanelLayout::show(bool expand, bool showPalette)
{
    if (!mpTabGroup)
        return;
    mpTabGroup->showTab(this, expand, showPalette);
    // showTab() has set this already, but before the panel was built and its tab selected.
    // Repeating it now puts the finished panel on the screen, unless the group is still collapsed.
    setVisibility(ObjectVisibility::Visible);
}

void PanelLayout::hide(ObjectVisibility visibility)
{
    if (!mpTabGroup)
        return;
    mpTabGroup->hideTab(this, visibility);
    // hideTab() sets the visibility only of a panel that had a tab. This records it for one that
    // was closed before, too.
    setVisibility(visibility);
}

void PanelLayout::togglePalette(bool show)
{
    if (mpTabGroup)
        mpTabGroup->togglePalette(show);
}

} // namespace Tavon::Ardenix::Framework
