/*
 * Walks the layout tree from its roots and writes an element for each node, with docks first, then
 * floating palettes, then the externals. Each function creates the element of its own node and
 * hands it down as the parent for the next level: palette or dock, tab group, panel, container.
 * Where an object has been built, its present size and state are written; where none has, the
 * attributes that were read are copied, so a part that was never opened keeps what it had. Saving
 * is not free of side effects: it reorders the floating palettes, applies preferences to bars and
 * refreshes the bounds kept by externals.
 */
#include "Vantaframe/Source/Layout/LayoutWriter.h"

#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/VersionData.h"
#include "Vantakit/Public/XmlDocument.h"

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;
using Utility::XML::Node;

namespace {

using Names = std::initializer_list<const char*>;

void copyAlways(Node& element, const LayoutObject& node, Names names)
{
    // The attribute is written even when the node lacks it, with whatever valueOf() gives for a
    // missing name. The two helpers below add the conditions and then come here.
    for (const char* name : names)
        element.mAttributes.set(name, valueOf(node.getAttributes(), name));
}

void copyIfPresent(Node& element, const LayoutObject& node, Names names)
{
    // Presence is what counts here, so an attribute that is there but empty is still written,
    // unlike in copyUnlessEmpty().
    for (const char* name : names) {
        if (node.getAttributes().contains(name))
            copyAlways(element, node, {name});
    }
}

void copyUnlessEmpty(Node& element, const LayoutObject& node, Names names)
{
    for (const char* name : names) {
        if (!valueOf(node.getAttributes(), name).empty())
            copyAlways(element, node, {name});
    }
}

/// What is only taken away for the time being counts as visible, and so comes back at the next start.
Node& createElement(Node& parent, const char* name, const LayoutObject& node, bool closed = false)
{
    Node& element = *parent.mChildren.create(name);
    // Hidden is thus written as "true", which is the state that
    // PaletteLayout::toggleVisibility(false) sets, while Invisible, set by hideIfEmpty(), is
    // written as "false". The closed flag forces "false" whatever the node says.
    element.mAttributes.set("visible", booleanText(!closed && node.getVisibility() != ObjectVisibility::Invisible));
    return element;
}

void setSize(Node& element, const Utility::UnitValue<int>& width, const Utility::UnitValue<int>& height)
{
    element.mAttributes.set("width", toText(width));
    element.mAttributes.set("height", toText(height));
}

void createContainerXML(Node& panel, Container& container)
{
    // A container without a collapse source gets no element at all.
    const auto* size = container.getCollapseSource();
    if (!size)
        return;

    // The cast gives null both when there is no data source and when the source has no name to
    // offer, and the name is then written empty.
    const auto* visibility =
        dynamic_cast<const DataBinding::INamedDataSource*>(container.getVisibilityAttribute().getDataSource());
    auto& attributes = panel.mChildren.create("container")->mAttributes;
    attributes.set("visibility-data-source", visibility ? visibility->getName() : "");
    attributes.set("collapse", booleanText(!container.isVisible()));
    // The size is recorded only for a collapsed container, where it can't be seen from the
    // container on screen.
    if (!container.isVisible()) {
        attributes.set("size", toText(size->getValue()));
        attributes.set("size-data-source", container.getCollapseSourceName());
    }
}

void createPanelXML(Node& group, const PanelLayout& node, bool hideAll)
{
    // A custom panel is identified by its number, any other by its tag and path.
    const auto* custom = dynamic_cast<const CustomPalettePanelLayout*>(&node);
    Node& element = createElement(group, custom ? "custom-panel" : "panel", node, hideAll);
    if (custom) {
        element.mAttributes.set("id", std::to_string(custom->getCustomPaletteID()));
    } else {
        element.mAttributes.set("tag", node.getTag());
        element.mAttributes.set("path", node.getPath());
    }
    element.mAttributes.set("active", booleanText(node.isActive()));

    Panel* panel = node.getPanel();
    // Without a built panel there are no containers to ask, so the states held by the node are
    // written back instead. The early return keeps the two sources from both adding container
    // elements.
    if (!panel) {
        copyUnlessEmpty(element, node, {"width", "height"});
        for (const AttributeMap& state : node.getContainerStates())
            element.mChildren.create("container")->mAttributes.insert(state.begin(), state.end());
        return;
    }
    setSize(element, panel->Width(), panel->Height());
    // Only direct children are looked at, so a container nested inside another child is not
    // written.
    for (IFrameworkObject* child : panel->getChildren()) {
        if (auto* container = dynamic_cast<Container*>(child))
            createContainerXML(element, *container);
    }
}

// Which of one group, or of none the user opened, is all the same.
bool isOpenedLastOfSeveral(const TabGroupLayout& group)
{
    const PaletteLayout* palette = group.getPaletteLayout();
    const Palette* shown = palette ? palette->getPalette() : nullptr;
    const IFrameworkObject* control = group.getFrameworkObject();
    // The mark is left out when the palette has no more than one visible group, and also when the
    // palette or the group's control is not built.
    return shown && control && shown->openedLast() == control && palette->numVisibleTabGroups() > 1;
}

void createTabGroupXML(Node& palette, const TabGroupLayout& group, bool hideAll)
{
    Node& element = createElement(palette, "tab-group", group, hideAll);
    // A group that its dock folded for room is open as far as the user is concerned, and the dock folds it again if it
    // still lacks the room.
    const TabGroupControl* control = group.getTabGroupControl();
    // A group that is collapsed and folded gives collapsed "false" plus the folded mark; one that
    // is collapsed but not folded gives "true". Without a control the node's own state is written,
    // and the folded mark is copied below if it was read.
    element.mAttributes.set("collapsed", booleanText(group.isCollapsed() && !(control && control->isFolded())));
    if (control) {
        // The height is the actual one, not Height(), so both dimensions come from the control as
        // it stands.
        setSize(element, control->Width(), control->actualHeight());
        if (control->isFolded())
            element.mAttributes.set(TabGroupLayout::kFoldedAttribute, "true");
        if (isOpenedLastOfSeveral(group))
            element.mAttributes.set(TabGroupLayout::kOpenedLastAttribute, "true");
    } else {
        copyUnlessEmpty(element, group,
            {"width", "height", TabGroupLayout::kFoldedAttribute, TabGroupLayout::kOpenedLastAttribute});
    }

    // These are all the panels of the group, including closed ones, which carry visible "false"
    // and so are not lost from the file.
    for (const PanelLayout* panel : group.getPanels())
        createPanelXML(element, *panel, hideAll);
}

void createBarXML(Node& palette, BarLayout& bar)
{
    // This must come before the element is filled, so that tag, path and attributes are those of
    // the bar as the preferences now have it. It is also why the bar is not const here.
    bar.applySettingsFromPreferencesToBar();
    Node& element = createElement(palette, "bar", bar);
    element.mAttributes.set("tag", bar.getTag());
    element.mAttributes.set("path", bar.getPath());
    copyAlways(element, bar, {"orientation"});
    // The value is written only along with a condition: an "external-visible-value" whose
    // "external-visible" is empty is dropped.
    if (!valueOf(bar.getAttributes(), "external-visible").empty())
        copyUnlessEmpty(element, bar, {"external-visible", "external-visible-value"});
}

void createContentsXML(Node& element, const PaletteLayout& palette, bool hideAll)
{
    // Groups come before bars in the element, each kind in the order of its own list. hideAll
    // reaches the groups and their panels but not the bars, which keep their own visibility.
    for (const TabGroupLayout* group : palette.getTabGroups())
        createTabGroupXML(element, *group, hideAll);
    for (BarLayout* bar : palette.getBars())
        createBarXML(element, *bar);
}

void createDockXML(Node& layout, const DockLayout& dock)
{
    Node& element = createElement(layout, "dock", dock);
    copyAlways(element, dock, {"dock-position", "dock-display"});
    // Nothing is forced closed in a dock, so its groups and panels are written with their own
    // visibility.
    createContentsXML(element, dock, false);
}

void setEnhancedAttributes(Node& element, const PaletteLayout& node)
{
    element.mAttributes.set("enhanced", "true");
    // Titles and the collapsed state come from the palette once it is built. Otherwise they are
    // copied if present, even when empty, so an empty title stays distinct from a missing one.
    if (Palette* palette = node.getPalette()) {
        element.mAttributes.set("palette-title", w_to_utf8(palette->getTitleToSave()));
        element.mAttributes.set("special-title", w_to_utf8(palette->getSpecialTitleToSave()));
        element.mAttributes.set("collapsed", booleanText(palette->isCollapsed()));
    } else {
        copyIfPresent(element, node, {"palette-title", "special-title", "collapsed"});
    }
}

void createPaletteXML(Node& layout, const PaletteLayout& node)
{
    Node& element = createElement(layout, "palette", node);
    if (node.isCompulsory())
        element.mAttributes.set("compulsory", "true");
    if (node.isPaletteEnhanced())
        setEnhancedAttributes(element, node);
    // The tag is the palette's caption, which the user would lose with it.
    copyUnlessEmpty(element, node,
        {"tag", "layout-background-color", "supports-dragdrop", "supports-docking", "palette-padding",
            "dynamic-content"});

    const Palette* palette = node.getPalette();
    if (palette) {
        // A built palette is described by its bounds alone. An unbuilt one keeps the bounds it was
        // read with, if it had them, and its width and height as well.
        element.mAttributes.set("bounds", toText(palette->getObjectRect()));
    } else {
        copyIfPresent(element, node, {"bounds"});
        copyAlways(element, node, {"width", "height"});
    }
    // With dynamic content every tab group and panel is written with visible "false", whatever its
    // node says. This needs a built palette; for an unbuilt one the nodes decide.
    createContentsXML(element, node, palette && palette->usesDynamicContent());
}

void createExternalXML(Node& layout, LoadLayout& node)
{
    // This is a reference to the node's own map, so the new bounds below are kept in the node as
    // well as written to the file.
    AttributeMap& attributes = node.getAttributes();
    const auto* palette = dynamic_cast<const Palette*>(node.getFrameworkObject());
    // An external that was read without bounds gets none here, even when its object is a palette
    // that has a place.
    const bool isPlaced = palette && attributes.contains("bounds");
    if (isPlaced)
        attributes["bounds"] = toText(palette->getObjectRect());

    // A palette that hides by itself is written as closed, whether or not it happens to be showing
    // now. This applies only to one that is placed by its bounds.
    const bool hidesItself = isPlaced && palette->getWindowStyle().has(WindowStyle::AutoHide);
    createElement(layout, "load", node, hidesItself).mAttributes.insert(attributes.begin(), attributes.end());
}

} // namespace

void createXML(Utility::XML::Document& document, LayoutTree& tree, const std::wstring& displayName)
{
    Node& layout = *document.create("ardenix-ui")->mChildren.create("layout");
    layout.mAttributes.set("version", Utility::VersionData::getVersionString());
    layout.mAttributes.set("platform", "mac");
    layout.mAttributes.set("name", w_to_utf8(displayName));
    // A null result means there is no size to record, and the attribute is then left out.
    if (const auto* iconSize = customPaletteIconSize())
        layout.mAttributes.set("custom-pal-icon-size", std::to_string(iconSize->getValue()));

    for (const DockLayout* dock : tree.mDocks)
        createDockXML(layout, *dock);
    // This reorders tree.mPalettes itself, so it has to run before the loop that writes them;
    // afterwards the file would still hold the former order.
    tree.followStacking();
    for (const PaletteLayout* palette : tree.mPalettes)
        createPaletteXML(layout, *palette);
    for (LoadLayout* external : tree.mExternals)
        createExternalXML(layout, *external);
    for (const AttributeMap& filtered : tree.mFilteredExternals)
        layout.mChildren.create("load")->mAttributes.insert(filtered.begin(), filtered.end());
}

} // namespace Tavon::Ardenix::Framework
