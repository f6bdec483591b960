// What the check box and the radio button have in common: a small shape with a mark, a caption beside it, and a state
// that lives in the data source alone.
#pragma once

#include "Vantaframe/Source/Objects/Controls/MouseResponder.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

namespace Tavon::Ardenix::Framework {

/// The colours of one of the two states, enabled and disabled, as 0xAARRGGBB.
struct ChoiceColors {
    unsigned int backgroundStart;
    unsigned int backgroundEnd;
    unsigned int border;
    unsigned int mark;
    unsigned int text;
};

class ChoiceButton : public Object, public MouseResponder {
public:
    using Object::Object;

    int getDefaultWidth() const override { return mCaption.getValue().empty() ? kShapeWidth : kCaptionedWidth; }
    /// As high as its shape is wide, unless the element gives a height: one placed by its x and y alone was 0 high.
    int getDefaultHeight() const override
    {
        const int given = Object::getDefaultHeight();
        return isSet(given) ? given : kShapeWidth;
    }

    virtual ChoiceColors activeColors() const = 0;
    virtual ChoiceColors inactiveColors() const = 0;

    // Of what a linked label reports, only the click matters.
    void notify_onMouseOver(MouseResponder*) override {}
    void notify_onMouseLeave(MouseResponder*) override {}
    void notify_onButtonDown(MouseResponder*) override {}
    void notify_onButtonUp(MouseResponder*) override {}

private:
    static constexpr int kShapeWidth = 20;
    static constexpr int kCaptionedWidth = 150;
};

} // namespace Tavon::Ardenix::Framework
