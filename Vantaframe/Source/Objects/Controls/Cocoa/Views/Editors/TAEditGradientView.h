// The face of the gradient editor: a colour strip, with the stops below it and the top markers above. These views hold
// no logic; their controller makes, moves, colours and selects them.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/EditorView.h"

#include <vector>

namespace Tavon::Ardenix {

class TAEditGradientViewDelegate : public EditorViewDelegate {
public:
    virtual bool resignFirstResponder() = 0;
};

class TAEditGradientView : public EditorView<TAEditGradientViewDelegate> {
public:
    using EditorView::EditorView;

    bool resignFirstResponder() override;
};

/// The strip.
class TAEditGradientCenterView : public Platform::View {
public:
    using View::View;

    /// A decimal 0xTTRRGGBB for each column, separated by ";". It does not redraw.
    void updateGradientMapFromString(const Platform::String& text);

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    std::vector<Platform::Color> mGradientArray;
};

/// The tick above a stop.
class TAEditGradientTopLineView : public Platform::View {
public:
    static constexpr Platform::Size kSize{16, 18};

    using View::View;

    void drawRect(const Platform::Rect& dirtyRect) override;
};

/// The marker between two stops.
class TAEditGradientTopElementView : public Platform::View {
public:
    static constexpr Platform::Size kSize{33, 19};

    using View::View;

    void setIsSelected(bool selected);

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    bool mIsSelected = false;
};

/// A stop.
class TAEditGradientBottomElementView : public Platform::View {
public:
    static constexpr Platform::Size kSize{17, 24};

    using View::View;

    void setIsSelected(bool selected);
    /// Whether it is the first or the last stop, which cannot be moved.
    bool isDefault() const { return mIsDefault; }
    void setIsDefault(bool isDefault) { mIsDefault = isDefault; }
    void setFillColor(const Platform::Color& color) { mFillColor = color; }
    const std::shared_ptr<TAEditGradientTopLineView>& topLineView() const { return mTopLineView; }
    void setTopLineView(std::shared_ptr<TAEditGradientTopLineView> view) { mTopLineView = std::move(view); }

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    bool mIsSelected = false;
    bool mIsDefault = false;
    Platform::Color mFillColor = Platform::Color::blackColor();
    std::shared_ptr<TAEditGradientTopLineView> mTopLineView;
};

} // namespace Tavon::Ardenix
