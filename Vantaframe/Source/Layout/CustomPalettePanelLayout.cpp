/*
 * Loads the panel of a custom palette from the common template and keeps the layout manager's
 * records of it current. The panel starts with the attributes that the node remembers, including
 * the caption. When the panel or the node goes, the manager's plain pointers to it are taken out,
 * and a bound size source makes a built panel lay itself out again.
 */
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"

#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

namespace Tavon::Ardenix::Framework {

namespace {

void removeFromCustomPalettes(IFrameworkObject* panel)
{
    LayoutManager::instance()->getCustomPaletteAccess()->getCustomPalettes().remove(panel);
}

} // namespace

CustomPalettePanelLayout::CustomPalettePanelLayout(int customPaletteID)
    : mCustomPaletteID(customPaletteID)
{
}

CustomPalettePanelLayout::~CustomPalettePanelLayout()
{
    // The panel is still reachable here, since the base class is destroyed only after this body.
    removeFromCustomPalettes(getPanel());
    LayoutManager::instance()->customPaletteLayoutGoingAway(this);
}

void CustomPalettePanelLayout::setCaption(const TVXStringUTF8& caption)
{
    mAttributes["caption"] = caption.GetUTF8();
}

void CustomPalettePanelLayout::bind(DataBinding::TypedDataSource<int>* gridSize)
{
    mGridSizeBinding.bind(gridSize, this, &CustomPalettePanelLayout::onFlowGridSizeChanged, false);
}

void CustomPalettePanelLayout::onFlowGridSizeChanged(const DataBinding::IDataSource*)
{
    // A size that changes before the panel is built needs no work.
    if (Panel* panel = getPanel())
        panel->flow();
}

Panel* CustomPalettePanelLayout::createObject(IFrameworkObject* parent)
{
    // With what the layout remembers of the panel.
    const TVXStringUTF8 path = LayoutSupport::customPaletteFile("panel");
    // Null results when there is no template file, and also when the file's object is not a Panel.
    return path.IsEmpty() ? nullptr
                          : dynamic_cast<Panel*>(ItemFactory::instance()->loadRemembered(path, parent, mAttributes));
}

void CustomPalettePanelLayout::panelGone(Panel* panel)
{
    // The manager's list lets go of the pointer before the base class deals with the loss.
    removeFromCustomPalettes(panel);
    PanelLayout::panelGone(panel);
}

} // namespace Tavon::Ardenix::Framework
