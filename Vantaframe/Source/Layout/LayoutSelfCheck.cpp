// LayoutTree::selfCheck().

#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <set>

namespace Tavon::Ardenix::Framework {

using LayoutSupport::contains;

namespace {

// Walks palettes down to their groups, panels and bars and compares each link with its counterpart
// in the other direction. A failed expectation is noted and the walk goes on, so one run reports
// them all. One instance must serve the whole tree, because mSeen finds a node that stands under
// two palettes.
class Checker {
public:
    void check(const PaletteLayout& palette)
    {
        enter(palette, "a palette");
        const Palette* model = palette.getPalette();
        // A palette without a window passes; one with a window must be the node that the window
        // points back to.
        expect(!model || model->getLayoutObject() == &palette, "is not its window's node");
        const auto shown = palette.getVisibleTabGroups();
        expect(shown.size() == palette.numVisibleTabGroups(), "shows a group of another");

        // Looked up in a set, since a layout may hold thousands of groups.
        const std::set<const TabGroupLayout*> visible(shown.begin(), shown.end());
        // The loops come after the palette's own expectations, since each nested check replaces
        // mSubject and later faults would bear the wrong name.
        for (const TabGroupLayout* group : palette.getTabGroups())
            check(*group, palette, visible);
        for (const BarLayout* bar : palette.getBars())
            check(*bar, palette);
    }

    // Sets the subject without enter(), so a custom panel that also stands in the tree is not
    // reported as there twice.
    void checkEntry(int id, const CustomPalettePanelLayout& panel)
    {
        mSubject = "custom palette " + std::to_string(id);
        expect(panel.getCustomPaletteID() == id, "is listed under another id");
    }

    // Moves the list out, so call it last.
    std::vector<std::string> takeFaults() { return std::move(mFaults); }

private:
    void check(
        const TabGroupLayout& group, const PaletteLayout& palette, const std::set<const TabGroupLayout*>& visible)
    {
        const auto& panels = group.getPanels();
        // A group is named after its first panel, which front() may give only when there is one.
        enter(group, panels.empty() ? "an empty tab group" : "the tab group of " + panels.front()->getTag());
        expectChildOf(palette, group, group.getPaletteLayout());
        // Fails both ways: a group that calls itself visible but is not in its palette's list, and
        // one listed that calls itself hidden.
        expect(group.isVisible() == visible.contains(&group), "and its palette disagree");
        expect(group.getVisibleTabs().size() == group.numVisibleTabs(), "shows a panel of another");
        expect(!group.getActiveTab() || contains(panels, group.getActiveTab()), "selects a panel of another");

        if (const TabGroupControl* control = group.getTabGroupControl()) {
            // Only visible tabs whose panel object exists can be in the control: of three visible
            // tabs with two built, it must have two.
            const auto builtTabs = std::ranges::count_if(group.getVisibleTabs(), &PanelLayout::getPanel);
            const Panel* selected = control->activeTab();
            expect(control->getTabGroupLayout() == &group, "is not its control's node");
            expect(control->getNumTabs() == static_cast<std::size_t>(builtTabs), "and its control count other tabs");
            // With nothing selected, neither the index nor the selected panel is compared.
            expect(!selected || control->getActiveTabIndex() < control->getNumTabs(), "selects what is not a tab");
            expect(!selected || selected->getPanelLayout() == group.getActiveTab(), "and its control select others");
        }

        for (const PanelLayout* panel : panels)
            check(*panel, group);
    }

    void check(const PanelLayout& panel, const TabGroupLayout& group)
    {
        enter(panel, "panel " + panel.getTag());
        expectChildOf(group, panel, panel.getTabGroup());
        expect(!panel.getPanel() || panel.getPanel()->getPanelLayout() == &panel, "is not its object's node");
    }

    void check(const BarLayout& bar, const PaletteLayout& palette)
    {
        enter(bar, "bar " + bar.getPath());
        expectChildOf(palette, bar, bar.getPaletteLayout());
        // The cast gives null both for a bar without an object and for an object that cannot dock;
        // either passes.
        const auto* dockable = dynamic_cast<const IDockableObject*>(bar.getFrameworkObject());
        expect(!dockable || dockable->getLayoutObject() == &bar, "is not its object's node");
    }

    // Must run before the other expectations of a node, since it sets the name that their messages
    // begin with.
    void enter(const LayoutObject& node, std::string subject)
    {
        mSubject = std::move(subject);
        // insert() reports false for an address already in the set, so the fault is noted at the
        // second place where the node is met.
        expect(mSeen.insert(&node).second, "is in the tree twice");
    }

    // Compares two trees: the layout node must name this parent, and its framework object, if it
    // has one, must be a child of the parent's object.
    void expectChildOf(const LayoutObject& parent, const LayoutObject& node, const LayoutObject* claimedParent)
    {
        expect(claimedParent == &parent, "names another parent");
        IFrameworkObject* object = node.getFrameworkObject();
        IFrameworkObject* holder = parent.getFrameworkObject();
        if (object) {
            // The holder is tested first because the rest dereferences it. A count of 0 means the
            // holder does not list the object, and 2 that it lists it twice.
            expect(holder && object->getParentPtr() == holder && std::ranges::count(holder->getChildren(), object) == 1,
                "has its object elsewhere");
        }
    }

    void expect(bool holds, const char* otherwise)
    {
        // The texts passed in continue the subject, as in "panel X names another parent".
        if (!holds)
            mFaults.push_back(mSubject + " " + otherwise);
    }

    // Addresses only, not owned; the tree must not change while a check runs.
    std::set<const LayoutObject*> mSeen;
    std::string mSubject;
    std::vector<std::string> mFaults;
};

} // namespace

// An empty result means that every expectation held. Faults come in the order of the walk, those
// of the custom palettes last.
std::vector<std::string> LayoutTree::selfCheck() const
{
    Checker checker;
    for (const PaletteLayout* palette : palettesAndDocks())
        checker.check(*palette);
    for (const auto& [id, panel] : mCustomPalettes)
        checker.checkEntry(id, *panel);
    return checker.takeFaults();
}

} // namespace Tavon::Ardenix::Framework
