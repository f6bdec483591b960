// The base of the controls that show one picture. It tells their views how large to draw it, and where.
#pragma once

#include "Vantaframe/Source/Objects/Controls/ObjectWithCornersFromAppDefaut.h"

namespace Tavon::Ardenix::Framework {

class ImageControl : public ObjectWithCornersFromAppDefaut {
public:
    /// A picture without an area gets the size of the control.
    virtual void calculateImageSize(int imageWidth, int imageHeight, float& width, float& height) const;
    /// Adds the offset from the control's top left corner of a picture drawn at this size. Nothing is rounded.
    virtual void calculateImagePosition(float& x, float& y, float width, float height) const;

protected:
    explicit ImageControl(IFrameworkObject* parent);

    DataBinding::Attribute<ImageAlignOptions> mAlign{"align", ImageAlignOptions::Center, this};
    DataBinding::Attribute<ImageScaleOptions> mScale{"scale", ImageScaleOptions::Proportionally, this};
};

} // namespace Tavon::Ardenix::Framework
