// A framed group of controls. It is also the movable block of a bar: in a dock it has a grip along one edge, by which
// the user drags it out.
#pragma once

#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Source/Objects/Controls/ObjectWithCornersFromAppDefaut.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

#include <limits>

namespace Tavon::Ardenix::Framework {

class Palette;

class GroupBox : public ObjectWithCornersFromAppDefaut, public IDockableObject {
public:
    /// What the stroke width, the corner radius and the paddings read when the element does not give them.
    static constexpr float kNotGiven = std::numeric_limits<float>::min();

    explicit GroupBox(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    using Object::create;
    /// Creates a group box that comes from no file. A dimension that is not positive and a null caption are left out.
    virtual void create(const Utility::Rect& rect, std::wstring* caption, bool);

    /// The colours that the box does not set itself are its new parent's from then on.
    void setParent(IFrameworkObject* parent) override;
    virtual void NotifyParentChanged() {}

    /// A bar's palette is shown with any of its group boxes, and hidden with the last.
    void show() override;
    void hide() override;

    bool needsRectValidation() const override { return false; }
    Utility::IDrawingTraits* getTraits() const override;

    /// All four are false outside a palette.
    virtual bool IsDocked() const;
    virtual bool IsHorizontalOrientation() const;
    virtual bool ShouldDisplayGripLeft() const { return IsDocked() && IsHorizontalOrientation(); }
    virtual bool ShouldDisplayGripTop() const { return IsDocked() && !IsHorizontalOrientation(); }

    void setLayoutObject(LayoutObject* node) override { mLayoutObject = node; }
    LayoutObject* getLayoutObject() const override { return mLayoutObject; }
    /// The box docks along the sides that run the way its palette does.
    bool isValidDockPosition(const DockStyle& side) const override;

    virtual bool hasBorder() const { return mBorder.getValue(); }
    virtual float getStrokeWidth() const { return mStrokeWidth.getValue(); }
    virtual unsigned int getBorderColor() const { return mBorderColor.getValue(); }
    virtual float getCornerRadius() const { return mCornerRadius.getValue(); }
    virtual float getHorizontalPadding() const { return mXPadding.getValue(); }
    virtual float getVerticalPadding() const { return mYPadding.getValue(); }
    virtual float getGripWidth() const { return mGripWidth.getValue(); }
    virtual Utility::Color getGrabbersInsideDockedGroupBoxStartColor() const;
    virtual Utility::Color getGrabbersInsideDockedGroupBoxEndColor() const;

protected:
    /// The parent, if that is a palette.
    Palette* parentPalette() const;

    DataBinding::Attribute<bool> mBorder{"border", true, this};
    DataBinding::Attribute<float> mStrokeWidth{"stroke-width", kNotGiven, this};
    DataBinding::Attribute<float> mCornerRadius{"corner-radius", kNotGiven, this};
    DataBinding::Attribute<float> mXPadding{"x-padding", kNotGiven, this};
    DataBinding::Attribute<float> mYPadding{"y-padding", kNotGiven, this};
    DataBinding::Attribute<float> mGripWidth{"grip-width", 13.0f, this};
    ColorAttribute mBackgroundColor;
    ColorAttribute mBorderColor;

private:
    Palette* barPalette() const;

    LayoutObject* mLayoutObject = nullptr;
};

} // namespace Tavon::Ardenix::Framework
