// The face of the lighting editor: the preview, whose subviews are the markers of the lights.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/EditorView.h"

namespace Tavon::Ardenix {

using TAApplyLightingViewDelegate = EditorViewDelegate;

class TAApplyLightingView : public EditorView<TAApplyLightingViewDelegate> {
public:
    using EditorView::EditorView;

    void setImage(const Platform::Image& image);

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    Platform::Image mImage;
};

/// A light. Its body is at the centre, about which the view is turned so that the handle shows the direction.
class TAApplyLightingElementView : public Platform::View {
public:
    static constexpr Platform::Size kSize{28, 72};

    TAApplyLightingElementView(const Platform::Rect& frame, const Platform::Color& fillColor, int itemId);

    int itemId() const { return mItemId; }
    bool isSelected() const { return mIsSelected; }
    void setIsSelected(bool selected);
    void setFillColor(const Platform::Color& color);

    Platform::Rect dragRect() const;
    Platform::Rect rotationRect() const;
    /// Around the body and the handle; a press there that hits neither is ignored.
    Platform::Rect perimeterRect() const;
    Platform::Point centerPoint() const { return bounds().center(); }

    // These take a point of the superview.
    bool isPointInDragRect(Platform::Point point) const;
    bool isPointInRotationRect(Platform::Point point) const;
    bool isPointInPerimeterRect(Platform::Point point) const;

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    Platform::Color mFillColor;
    int mItemId;
    bool mIsSelected = false;
};

} // namespace Tavon::Ardenix
