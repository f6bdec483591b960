// A line, a bracket or a row of dots between two groups of controls. It is invisible without a "stroke-width".
#pragma once

#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

namespace Tavon::Ardenix::Framework {

class Divider : public Object {
public:
    enum class Orientation : std::uint8_t { Horizontal, Vertical };
    enum class Style : std::uint8_t { Line, Connector, Gripper };

    explicit Divider(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    /// Makes the divider thin, where the element sets no limits of its own.
    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;

protected:
    bool isVertical() const { return mOrientation == Orientation::Vertical; }

    Orientation mOrientation = Orientation::Horizontal;
    Style mStyle = Style::Line;
    DataBinding::Attribute<float> mStrokeWidth{"stroke-width", 0.0f, this};
    DataBinding::Attribute<float> mIndent{"indent", 0.0f, this}; // Accepted, and without effect.
    ColorAttribute mLineColor{"line-color", 0xFF8A92A1, this};
    ColorAttribute mGripColor{"grip-color", 0xFF49647F, this};
};

} // namespace Tavon::Ardenix::Framework
