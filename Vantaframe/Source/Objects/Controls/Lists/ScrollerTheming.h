// Mixed into the controls that scroll, to give their scroll bars three colours.
#pragma once

#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

namespace Tavon::Ardenix::Framework {

class ScrollerTheming : public virtual Object {
public:
    explicit ScrollerTheming(IFrameworkObject* parent);

    /// Writes the traits' colours over the present ones, and so into any source that they are bound to.
    void ReinitializeScrollerThemingDataSources();

    unsigned int getScrollerKnobColor() const { return mKnobColor.getValue(); }
    unsigned int getScrollerBackgroundColor() const { return mScrollerBackgroundColor.getValue(); }
    unsigned int getScrollerBorderColor() const { return mScrollerBorderColor.getValue(); }

private:
    static constexpr unsigned int kOpaque = 0xFF000000;
    static constexpr unsigned int kKnob = 0xB6B6B6;
    static constexpr unsigned int kBackground = 0xE6E7E8;
    static constexpr unsigned int kBorder = 0x909090;

    ColorAttribute mKnobColor{"knob-color", kOpaque | kKnob, this};
    ColorAttribute mScrollerBackgroundColor{"background-color", kOpaque | kBackground, this};
    ColorAttribute mScrollerBorderColor{"border-color", kOpaque | kBorder, this};
};

} // namespace Tavon::Ardenix::Framework
