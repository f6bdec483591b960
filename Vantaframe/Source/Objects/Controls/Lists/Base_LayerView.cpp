/*
 * Supplies what a layer list needs apart from its drawing: item images, trait colours, two context
 * menus, and questions passed on to the layers source or the host. The constructor loads the
 * images; initializeAttributes then sets the menu and connects the mask menu event, and a later
 * change of the GUID replaces the menu. Methods that need the layers go through layers() and give
 * false, zero or no action when the source is of another kind.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/Base_LayerView.h"

#include "DataBinding/Client/TypedDataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

namespace {
constexpr char kLayerMaskMenuHandler[] = "onLayerMaskMenu";
} // namespace

Utility::ImageBuffer LayerView::mLayerViewItemLayerGroupClosedImage;
Utility::ImageBuffer LayerView::mLayerViewItemLayerGroupOpenImage;
Utility::ImageBuffer LayerView::mLayerViewItemLayerInvisibleImage;
Utility::ImageBuffer LayerView::mLayerViewItemLayerVisibleImage;
Utility::ImageBuffer LayerView::mLayerViewItemLayerLockImage;
Utility::ImageBuffer LayerView::mLayerViewItemLayerMaskIconImage;

LayerView::LayerView(IFrameworkObject* parent)
    : Object(parent)
    , ScrollerTheming(parent)
{
    readItemImages();
}

// The images are static, so each new layer view loads them again for all layer views, with the
// inversion that the trait gives at that moment.
void LayerView::readItemImages()
{
    const bool invert = getApplicationDeafultsValue(Trait::ImagebuttonInvertColors, "false") == "true";
    static const std::string folder = "Framework/Images/LayersPalette/";
    // The table can outlive the view that first builds it, because it points to static members
    // only.
    static const std::pair<std::string, Utility::ImageBuffer*> images[] = {
        {folder + "Layers List/Layer Group Closed.png", &mLayerViewItemLayerGroupClosedImage},
        {folder + "Layers List/Layer Group Open.png", &mLayerViewItemLayerGroupOpenImage},
        {folder + "Layers List/Layer Invisible.png", &mLayerViewItemLayerInvisibleImage},
        {folder + "Layers List/Layer Visible.png", &mLayerViewItemLayerVisibleImage},
        {folder + "Layers List/Layer Lock.png", &mLayerViewItemLayerLockImage},
        {folder + "Layer Mask.png", &mLayerViewItemLayerMaskIconImage},
    };
    for (const auto& [file, image] : images)
        _AppServices()->loadImage(file.c_str(), *image, invert);
}

LayerView::Colors LayerView::traitColors(Trait trait, const Colors& fallback) const
{
    // There may be no traits at all, and then the fallback is returned whole.
    const Utility::IDrawingTraits* traits = getTraits();
    return traits ? traits->getColorVector(trait, fallback) : fallback;
}

void LayerView::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    // Read after Object::initializeAttributes, which handles the attributes first. The qualified
    // call uses Object's own setContextMenu even where a derived class has another, unlike the
    // call in onMenuGUIDChanged.
    if (const std::string guid = mMenuGUID.getValue(); !guid.empty())
        Object::setContextMenu(MenuFactory::instance()->menuWithGUID(guid));
    _AppServices()->connectEvent(kLayerMaskMenuHandler, &mLayerMaskMenuEvent);
}

void LayerView::layerMaskContextMenu(int x, int y)
{
    // The arguments live on the stack for this call only, so a handler must not keep the pointer.
    // The sender is null.
    const MouseEventArguments arguments(x, y);
    mLayerMaskMenuEvent.fireEvent(nullptr, &arguments);
}

void LayerView::onMenuGUIDChanged(const DataBinding::IDataSource* source)
{
    const auto* text = dynamic_cast<const DataBinding::TypedDataSource<std::string>*>(source);
    // An emptied GUID leaves the present menu in place.
    if (text && !text->getValue().empty())
        setContextMenu(MenuFactory::instance()->menuWithGUID(text->getValue()));
}

DataBinding::ILayersDataSource* LayerView::layers() const
{
    // Looked up at each call and not stored, so a replaced source is picked up at once. Callers
    // must expect null.
    return dynamic_cast<DataBinding::ILayersDataSource*>(getDataSource());
}

bool LayerView::GetIsLayerPreviewEnabled() const
{
    const DataBinding::ILayersDataSource* source = layers();
    // A thumbnail size of 0 means that previews are off, so this agrees with GetLayerPreviewSize,
    // which also gives 0 without a source.
    return source && source->thumbnailSize() != 0;
}

std::int16_t LayerView::GetLayerPreviewSize() const
{
    const DataBinding::ILayersDataSource* source = layers();
    return source ? source->thumbnailSize() : std::int16_t{0};
}

void LayerView::SelectAllLayerContent()
{
    if (DataBinding::ILayersDataSource* source = layers())
        source->selectAllLayerContent();
}

bool LayerView::ToolWillAcceptLayerSelectionChange()
{
    // The host is asked each time and the answer is not kept, so callers should ask again for
    // every new selection.
    return _AppServices()->toolWillAcceptLayerSelectionChange();
}

bool LayerView::DocumentWillAcceptLayerSelectionExtension(DataBinding::ILayerListItem* item)
{
    return _AppServices()->documentWillAcceptLayerSelectionExtension(item);
}

} // namespace Tavon::Ardenix::Framework
