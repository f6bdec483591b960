// A flat slider, worked with the mouse and the arrow keys. While Command is held a drag is five times slower.
#pragma once

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

namespace Tavon::Ardenix {

class TAModernSliderViewDelegate {
public:
    virtual ~TAModernSliderViewDelegate() = default;

    virtual void modernSliderValueDidChangedTo(double value) = 0;
    virtual void updatePreviewValue(double value) = 0;
    virtual void setModernSliderTitle(const Platform::String& title) = 0;
    virtual void setModernSliderEnabled(bool enabled) = 0;
    virtual void setModernSliderDragging(bool dragging) = 0;
};

class TAModernSliderView : public WithExtendedToolTip<Platform::View>,
                           public Platform::HasDelegate<TAModernSliderViewDelegate> {
public:
    static constexpr double kPrecisionDivisor = 5;

    /// What is null is not drawn.
    struct Look {
        /// Two rings on the bare track, instead of a filled range with a line under it and a control point at its end.
        bool thumbCircular = false;
        Platform::Color bottomLineColor{};
        Platform::Color controlPointColor{};
        Platform::Color thumbInnerCircleColor{};
        Platform::Color thumbOuterCircleColor{};
        Platform::Color disabledThumbInnerCircleColor{};
        Platform::Color disabledThumbOuterCircleColor{};
        Platform::Gradient backgroundGradient{};
        Platform::Gradient enabledGradient{};
        Platform::Gradient draggingGradient{};
        Platform::Gradient disabledGradient{};
        Platform::Gradient disabledTrackGradient{};
    };

    TAModernSliderView();

    void setLook(Look look);
    void setBackgroundGradient(Platform::Gradient gradient);
    void setBackgroundColor(const Platform::Color& color);
    /// Shows the control point wherever the pointer is.
    void setShowThumb(bool shows);

    double minValue() const { return mMinValue; }
    double maxValue() const { return mMaxValue; }
    void setRange(double minimum, double maximum);

    double doubleValue() const { return mValue; }
    /// Clamps the value, and reports a change as the user's.
    void setDoubleValue(double value);
    /// Clamps the value, and tells nobody.
    void showValue(double value);

    /// A slider that is not continuous reports the steps of a drag as previews, and its value at the release.
    void setContinuous(bool continuous) { mContinuous = continuous; }

    bool isEnabled() const { return mEnabled; }
    /// Disabling ends a press without a value.
    void setEnabled(bool enabled);
    /// The delegate shows it.
    void setTitle(const Platform::String& title);

    bool exposesBinding(Platform::ViewBinding) const override { return true; }
    bool acceptsFirstResponder() const override { return mEnabled; }
    /// Tab stops here, as at a field: the arrows step the value.
    bool canBecomeKeyView() const override
    {
        return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor()
            && validateProposedFirstResponder(*this, Platform::Event());
    }
    /// The track, which the window rings while the slider has the keyboard.
    Platform::Rect focusRingMaskBounds() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void mouseEntered(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;
    void keyDown(const Platform::Event& event) override;
    std::shared_ptr<Platform::Menu> menuForEvent(const Platform::Event& event) override;

private:
    void takeBoundTitle(const Platform::String& title) override { setTitle(title); }
    void takeBoundEnabled(bool enabled) override { setEnabled(enabled); }
    void viewWillMoveToWindow(Platform::Window* window) override;

    double valueAt(double x) const;
    double draggedValue(const Platform::Event& event) const;
    void saveLocation(const Platform::Event& event);
    void updatePrecisionForEvent(const Platform::Event& event);
    void cancelPress();
    void endPress();
    /// Answers whether the clamped value is a new one.
    bool moveThumb(double value);
    void reportValue();

    const Platform::Gradient& rangeGradient() const;
    void drawFlat(const Platform::Rect& track, double fraction) const;
    void drawCircular(const Platform::Rect& track, const Platform::BezierPath& outline, double fraction) const;

    Look mLook;
    Platform::Color mBackgroundColor;
    double mValue = 0;
    /// Where the thumb goes back to when a press is cancelled.
    double mRestingValue = 0;
    double mMinValue = 0;
    double mMaxValue = 0;
    double mSavedLocation = 0;
    /// Set while a precision drag runs.
    std::optional<double> mPrecisionStartValue;
    Platform::Handle mFlagsMonitor;
    Platform::Handle mResignKeyObserver;
    bool mContinuous = false;
    bool mEnabled = true;
    bool mShowThumb = false;
    bool mMouseEntered = false;
    bool mMousePressed = false;
};

} // namespace Tavon::Ardenix
