// A flat slider in the colours of its theme, which tells the host when a drag starts and ends.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_Slider.h"

#include <vector>

namespace Tavon::Ardenix::Framework {

class ModernSlider : public Slider, public DataBinding::IEventSender {
public:
    /// A gradient, from the left.
    using Colors = std::vector<Utility::Color>;

    /// What the track and the thumb are made from. Single colours are in the direct form.
    struct Track {
        double minimum;
        double maximum;
        bool isThumbCircular;
        unsigned int bottomLine;
        unsigned int thumb;
        unsigned int innerCircle;
        unsigned int outerCircle;
        unsigned int disabledInnerCircle;
        unsigned int disabledOuterCircle;
        Colors background;
        Colors enabledRange;
        Colors draggingRange;
        Colors disabledRange;
        Colors disabledTrack;
    };

    explicit ModernSlider(IFrameworkObject* parent);

    void create() override;

    Track track() const;

    virtual void onSliderBackgroundColorsChanged(const DataBinding::IDataSource*) { setNewBackgroundColors(); }
    /// Either may delete the slider.
    virtual void dragCompleted() { mDragCompletedEvent.fireEvent(this, nullptr); }
    virtual void dragStarted() { mDragStartedEvent.fireEvent(this, nullptr); }

protected:
    ColorAttribute mEnabledText{
        "enabled-text-color", traitColor(*this, Trait::ModernsliderEnabledTextColor, 0xF0F0F0), this};
    ColorAttribute mDisabledText{
        "disabled-text-color", traitColor(*this, Trait::ModernsliderDisabledTextColor, 0xF0F0F0), this};
    ColorAttribute mDraggingText{
        "dragging-text-color", traitColor(*this, Trait::ModernsliderDraggingTextColor, 0xF0F0F0), this};
    DataBinding::Attribute<Colors, ModernSlider> mBackgroundColors{"background-colors-array",
        traitColors(Trait::ModernsliderBackgroundColorsArray, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}), this, this,
        &ModernSlider::onSliderBackgroundColorsChanged};

private:
    Colors traitColors(Trait trait, const Colors& fallback) const;
    /// The fallback is even for most of its length, and then turns to `tip`.
    Colors rangeColors(Trait trait, unsigned int body, unsigned int tip) const;
    Utility::Color circleColor(Trait trait, unsigned int fallback) const;

    ColorAttribute mBottomLine{
        "bottomline-color", traitColor(*this, Trait::ModernsliderBottomlineColor, 0xF0F0F0), this};
    ColorAttribute mThumbColor{"thumb-color", traitColor(*this, Trait::ModernsliderThumbColor, 0x99FB07), this};
    DataBinding::Attribute<Colors> mEnabledRange{"enabled-selected-range-colors-array",
        rangeColors(Trait::ModernsliderEnabledSelectedRangeColorsArray, 0x387CA2, 0x51B2E8), this};
    DataBinding::Attribute<Colors> mDraggingRange{"dragging-selected-range-colors-array",
        rangeColors(Trait::ModernsliderDraggingSelectedRangeColorsArray, 0xFBE307, 0xFDF39B), this};
    DataBinding::Attribute<Colors> mDisabledRange{"disabled-selected-range-colors-array",
        rangeColors(Trait::ModernsliderDisabledSelectedRangeColorsArray, 0x606060, 0x969696), this};
    DataBinding::Attribute<Colors> mDisabledTrack{"disabled-track-range-colors-array",
        rangeColors(Trait::ModernsliderDisabledTrackRangeColorsArray, 0x606060, 0x969696), this};
    DataBinding::Attribute<Utility::Color> mInnerCircle{
        "thumb-inner-circle-color", circleColor(Trait::ModernsliderThumbInnerCircleColor, 0xFFFFFF), this};
    DataBinding::Attribute<Utility::Color> mOuterCircle{
        "thumb-outer-circle-color", circleColor(Trait::ModernsliderThumbOuterCircleColor, 0x000000), this};
    DataBinding::Attribute<Utility::Color> mDisabledInnerCircle{"disabled-thumb-inner-circle-color",
        circleColor(Trait::ModernsliderDisabledThumbInnerCircleColor, 0xCCCCCC), this};
    DataBinding::Attribute<Utility::Color> mDisabledOuterCircle{"disabled-thumb-outer-circle-color",
        circleColor(Trait::ModernsliderDisabledThumbOuterCircleColor, 0x333333), this};
    DataBinding::Attribute<bool> mIsThumbCircular{"is-thumb-circular", false, this};
    DataBinding::Attribute<std::string> mOnDragCompleted{"onDragCompleted", {}, this};
    DataBinding::Attribute<std::string> mOnDragStarted{"onDragStarted", {}, this};

    DataBinding::EventDragCompleted mDragCompletedEvent;
    DataBinding::EventDragStarted mDragStartedEvent;
};

} // namespace Tavon::Ardenix::Framework
