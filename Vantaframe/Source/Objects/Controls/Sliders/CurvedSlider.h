// The model of a slider whose track is an arc, with an optional value label and an optional picture button. Nothing in
// the framework builds one: a control that derives from it says where the label goes and under which object the label
// and the button are built.
//
// The label and the button are children of that object, which owns them. Whether the slider is enabled is decided by
// its "enabled" alone, however that is bound.
#pragma once

#include "Vantaframe/Source/Objects/Object.h"

#include <array>
#include <numbers>
#include <string>

namespace Tavon::Ardenix::Framework {

class Button;
class Label;

class CurvedSlider : public Object {
public:
    /// Derived from the width; no code of the framework reads them.
    using Geometry = std::array<double, 12>;

    explicit CurvedSlider(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;

    /// Builds the button, when there is an "image", and the label, when there is a caption.
    virtual void createChildren();
    /// Where the label goes.
    virtual Utility::Rect labelRect() const = 0;
    /// Shows the source's value in the label.
    virtual void UpdateValue(const DataBinding::IDataSource* source);
    virtual void UpdateSliderDimensions();
    /// Takes the parent's client area; nothing without a parent.
    virtual void UpdateSliderBounds();
    /// The object under which the label and the button are built.
    virtual IFrameworkObject* childParent() const = 0;

    /// Built on first use; null when the element "label" made no label then.
    Label* getLabelControl();
    /// Null unless "button" built a picture button.
    Button* button() const { return mButton; }

    bool isLiveUpdate() const { return mLiveUpdate; }
    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }
    double step() const { return mStep; }
    double angularPosition() const { return mAngularPosition; }
    double angularWidth() const { return mAngularWidth; }
    /// In radians, about the top of the arc at pi / 2.
    double startAngle() const { return mStartAngle; }
    double endAngle() const { return mEndAngle; }
    const Geometry& geometry() const { return mGeometry; }
    float opacity() const { return mOpacity; }
    float disabledOpacity() const { return mDisabledOpacity; }
    const std::wstring& imagePath() const { return mImagePath; }

private:
    bool mLiveUpdate = false;
    double mMinimum = 0.0;
    double mMaximum = 2.0;
    double mStep = 1.0;
    double mAngularPosition = 0.0;
    double mAngularWidth = 60.0;
    double mStartAngle = std::numbers::pi / 3;
    double mEndAngle = 2 * std::numbers::pi / 3;
    Geometry mGeometry{};
    float mOpacity = 1.0f;
    float mDisabledOpacity = 1.0f;
    std::wstring mImagePath;
    Button* mButton = nullptr;
    Label* mLabel = nullptr;
    /// The element is asked for a label once, whatever it builds.
    bool mLabelTried = false;
    bool mHasLabel = false;
};

} // namespace Tavon::Ardenix::Framework
