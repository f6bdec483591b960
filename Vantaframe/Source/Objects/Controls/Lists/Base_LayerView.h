// Shows a document's layer tree. The model holds what does not depend on the platform: the colours, the context menu,
// the shared row icons, the layer-mask menu event, the thumbnail size, and the two questions to the host that guard
// every selection the user makes. Its adapter follows the host's changes, one at a time.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/ILayersDataSource.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ScrollerTheming.h"
#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <vector>

namespace Tavon::Ardenix::Framework {

// The selection's colours where the traits have none, opaque in the pixel form.
inline constexpr unsigned int LayerViewSelectedItemHighlightStartColor = 0xA9D1FF;
inline constexpr unsigned int LayerViewSelectedItemHighlightEndColor = 0xA9D1FF;

class LayerView : public ScrollerTheming {
public:
    using Colors = std::vector<Utility::Color>;

    explicit LayerView(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    Utility::IDrawingTraits* getTraits() const override { return const_cast<LayerView*>(this); }

    void initialize() override {}
    /// Fires the layer-mask menu event at a point of the primary screen, from its top left.
    virtual void layerMaskContextMenu(int x, int y);
    virtual void onMenuGUIDChanged(const DataBinding::IDataSource* source);
    /// Whether the list shows thumbnails.
    virtual bool GetIsLayerPreviewEnabled() const;
    /// 0 without a layer source.
    virtual std::int16_t GetLayerPreviewSize() const;
    virtual std::string GetMenuGUID() const { return mMenuGUID.getValue(); }
    virtual void SelectAllLayerContent();
    /// Asked before a click may change the selection.
    virtual bool ToolWillAcceptLayerSelectionChange();
    /// Asked before a click with Shift or Command adds the item to the selection.
    virtual bool DocumentWillAcceptLayerSelectionExtension(DataBinding::ILayerListItem* item);

    /// Null when the list is bound to no layer source.
    DataBinding::ILayersDataSource* layers() const;

    // In the direct form.
    unsigned int gridlineColor() const { return mGridline.getValue(); }
    unsigned int selectionStartColor() const { return mSelectionStart.getValue(); }
    unsigned int selectionEndColor() const { return mSelectionEnd.getValue(); }
    unsigned int backgroundStartColor() const { return mBackgroundStart.getValue(); }
    unsigned int backgroundEndColor() const { return mBackgroundEnd.getValue(); }
    unsigned int selectedTextColor() const { return mSelectedText.getValue(); }
    unsigned int regularTextColor() const { return mRegularText.getValue(); }
    unsigned int boundingBoxColor() const { return mBoundingBox.getValue(); }
    unsigned int separatorColor() const { return mSeparator.getValue(); }
    /// One colour a level of nesting, in turn.
    const Colors& groupColors() const { return mRainbowColors.getValue(); }

protected:
    // Shared by every layer list; each new one loads them again.
    static Utility::ImageBuffer mLayerViewItemLayerGroupClosedImage;
    static Utility::ImageBuffer mLayerViewItemLayerGroupOpenImage;
    static Utility::ImageBuffer mLayerViewItemLayerInvisibleImage;
    static Utility::ImageBuffer mLayerViewItemLayerVisibleImage;
    static Utility::ImageBuffer mLayerViewItemLayerLockImage;
    static Utility::ImageBuffer mLayerViewItemLayerMaskIconImage;

private:
    void readItemImages();
    Colors traitColors(Trait trait, const Colors& fallback) const;

    DataBinding::EventClick mLayerMaskMenuEvent;

    ColorAttribute mGridline{"gridline-color", traitColor(*this, Trait::LayerviewGridlineColor, 0x000000), this};
    ColorAttribute mSelectionStart{"selected-item-highlight-start-color",
        traitColor(*this, Trait::LayerviewSelectedItemHighlightStartColor, LayerViewSelectedItemHighlightStartColor),
        this};
    ColorAttribute mSelectionEnd{"selected-item-highlight-end-color",
        traitColor(*this, Trait::LayerviewSelectedItemHighlightEndColor, LayerViewSelectedItemHighlightEndColor), this};
    ColorAttribute mBackgroundStart{
        "background-start-color", traitColor(*this, Trait::LayerviewBackgroundStartColor, 0xFFFFFF), this};
    ColorAttribute mBackgroundEnd{
        "background-end-color", traitColor(*this, Trait::LayerviewBackgroundEndColor, 0xFFFFFF), this};
    ColorAttribute mSelectedText{
        "selected-item-text-color", traitColor(*this, Trait::LayerviewSelectedItemTextColor, 0x000000), this};
    ColorAttribute mRegularText{
        "regular-text-color", traitColor(*this, Trait::LayerviewRegularTextColor, 0x000000), this};
    ColorAttribute mBoundingBox{
        "bounding-box-border-color", traitColor(*this, Trait::LayerviewBoundingBoxBorderColor, 0x000000), this};
    ColorAttribute mSeparator{"separator-color", traitColor(*this, Trait::LayerviewSeparatorColor, 0x000000), this};
    DataBinding::Attribute<std::string, LayerView> mMenuGUID{
        "menu-guid", {}, this, this, &LayerView::onMenuGUIDChanged};
    DataBinding::Attribute<Colors> mRainbowColors{"rainbow-control-colors-array",
        traitColors(Trait::LayerviewRainbowControlColorsArray,
            {{0xB8, 0xEA, 0x4C}, {0x66, 0xA1, 0xFF}, {0xBD, 0x32, 0xFF}, {0xFF, 0x66, 0x76}, {0xFF, 0xC2, 0x66},
                {0xFC, 0xF8, 0xA0}}),
        this};
};

} // namespace Tavon::Ardenix::Framework
