#include "Vantaframe/Source/Layout/PanelLayout.h"

#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

PanelLayout::PanelLayout() = default;

PanelLayout::~PanelLayout()
{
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
}

Panel* PanelLayout::createObject(IFrameworkObject* parent)
{
    AttributeMap attributes = mAttributes;
    return dynamic_cast<Panel*>(ItemFactory::instance()->load(frameworkFile(mPath), parent, attributes));
}

void PanelLayout::panelGone(Panel* panel)
{
    if (!panel || panel != mpPanel)
        return;
    mpPanel = nullptr;
    panel->setLayoutObject(nullptr);
}

void PanelLayout::setVisibility(ObjectVisibility visibility)
{
    LayoutObject::setVisibility(visibility);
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
    setVisibility(ObjectVisibility::Visible);
}

void PanelLayout::hide(ObjectVisibility visibility)
{
    if (!mpTabGroup)
        return;
    mpTabGroup->hideTab(this, visibility);
    setVisibility(visibility);
}

void PanelLayout::togglePalette(bool show)
{
    if (mpTabGroup)
        mpTabGroup->togglePalette(show);
}

} // namespace Tavon::Ardenix::Framework
