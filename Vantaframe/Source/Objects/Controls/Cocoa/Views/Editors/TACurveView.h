// The grid of the tone-curve editor, with its four curves. A curve is a text of outputs, one for each input from 0,
// separated by commas. The view never changes one.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <array>
#include <optional>
#include <vector>

namespace Tavon::Ardenix {

class TACurveView;

/// Points have y measured down from the top of the grid.
class TARGBCurveDelegate {
public:
    virtual ~TARGBCurveDelegate() = default;

    virtual void pickCurveLine(TACurveView& view, int x, int y, int key) = 0;
    virtual void onMouseDrag(TACurveView& view, int x, int y, int key) = 0;
};

class TACurveView : public TakesEnabledState<Platform::View>, public Platform::HasDelegate<TARGBCurveDelegate> {
public:
    /// Both coordinates of the drag that reports the release.
    static constexpr int kEndOfDrag = -1000;

    enum FunctionKey { kNoKey = -1, kShiftKey = 18, kOptionKey = 22, kControlKey = 24 };

    using TakesEnabledState::TakesEnabledState;

    /// "red", "green", "blue" or "gray". Any other text selects no curve.
    void setColorSelect(const Platform::String& name);
    void setRedLine(const Platform::String& text) { setLine(mRed, text); }
    void setGreenLine(const Platform::String& text) { setLine(mGreen, text); }
    void setBlueLine(const Platform::String& text) { setLine(mBlue, text); }
    void setGrayLine(const Platform::String& text) { setLine(mGray, text); }

    const Platform::String& colorSelect() const { return mColorSelect; }
    const Platform::String& redLine() const { return mRed.text; }
    const Platform::String& greenLine() const { return mGreen.text; }
    const Platform::String& blueLine() const { return mBlue.text; }
    const Platform::String& grayLine() const { return mGray.text; }
    FunctionKey pressedFunctionKey() const { return mPressedFunctionKey; }

    void drawRect(const Platform::Rect& dirtyRect) override;
    bool acceptsFirstResponder() const override { return isEnabled(); }
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void flagsChanged(const Platform::Event& event) override;

private:
    struct Curve {
        const char* name;
        Platform::Color color;
        Platform::String text{};
        /// Never empty.
        std::vector<Platform::Point> points{Platform::Point()};

        std::vector<Platform::Point> anchors() const;
    };

    std::array<const Curve*, 4> curves() const { return {&mRed, &mGreen, &mBlue, &mGray}; }
    void setLine(Curve& curve, const Platform::String& text);
    /// The point of the edited curve that a press snaps to.
    std::optional<Platform::Point> checkInCurve(Platform::Point point) const;
    Platform::Point roundedLocationOf(const Platform::Event& event) const;

    Curve mRed{"red", Platform::Color::redColor()};
    Curve mGreen{"green", Platform::Color::greenColor()};
    Curve mBlue{"blue", Platform::Color::blueColor()};
    Curve mGray{"gray", Platform::Color::grayColor()};
    Platform::String mColorSelect = "red";
    const Curve* mEdited = &mRed;
    FunctionKey mPressedFunctionKey = kNoKey;
};

} // namespace Tavon::Ardenix
