/*
 * Loads the eye images that all channel lists share and sorts property changes: visibility goes to
 * updateVisibility, and the rest to ItemListView.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ChannelView.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

namespace {
constexpr char channelViewItemLayerInvisibleImageFileName[] =
    "Framework/Images/LayersPalette/Layers List/Layer Invisible.png";
constexpr char channelViewItemLayerVisibleImageFileName[] =
    "Framework/Images/LayersPalette/Layers List/Layer Visible.png";
} // namespace

Utility::ImageBuffer ChannelView::mChannelViewItemLayerInvisibleImage;
Utility::ImageBuffer ChannelView::mChannelViewItemLayerVisibleImage;

ChannelView::ChannelView(IFrameworkObject* parent)
    : Object(parent)
    , ItemListView(parent,
          {"selected-item-highlight-start-color", "selected-item-highlight-end-color", "background-start-color",
              "background-end-color", "selected-item-text-color", "regular-text-color"})
{
    // The trait is compared as text, so only the exact word "true" inverts the images; "True" or
    // "1" does not, and a missing trait falls back to "false".
    const bool invert = getApplicationDeafultsValue(Trait::ImagebuttonInvertColors, "false") == "true";
    _AppServices()->loadImage(channelViewItemLayerInvisibleImageFileName, mChannelViewItemLayerInvisibleImage, invert);
    _AppServices()->loadImage(channelViewItemLayerVisibleImageFileName, mChannelViewItemLayerVisibleImage, invert);
}

void ChannelView::propertyDidChange(const std::string& name)
{
    // ItemListView does not hear of a visibility change, so updateVisibility has to show it in
    // full by itself.
    if (name == DataBinding::PropertyNames::kVisibility)
        updateVisibility();
    else
        ItemListView::propertyDidChange(name);
}

} // namespace Tavon::Ardenix::Framework
