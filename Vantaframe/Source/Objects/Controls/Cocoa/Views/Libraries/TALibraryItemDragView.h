// The small floating window that follows the pointer while a library item is dragged: the item's picture, and a badge
// that says what a drop would do.
#pragma once

#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"

namespace Tavon::Ardenix {

class TALibraryItemDragView : public Platform::View {
public:
    /// A borderless window, clear and above all others, that lets the mouse through; its content is a drag view.
    static std::shared_ptr<Platform::Window> createDragWindowWithImage(
        const Platform::Image& image, Platform::Size size);

    TALibraryItemDragView(const Platform::Rect& frame, const Platform::Image& image);

    bool copy() const { return mCopy; }
    bool customPalette() const { return mCustomPalette; }
    bool validTarget() const { return mValidTarget; }

    /// Follows the pointer, a point of the screen, and the modifier keys.
    void dragUpdate(Platform::Point point, bool withCustomPalettesEnabled, bool andCopyAllowed, bool inValidTarget);

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    bool mCopy = false;
    bool mCustomPalette = false;
    bool mValidTarget = true;
    Platform::Image mImage;
    Platform::Image mCopyBadge;
    Platform::Image mCustomPaletteBadge;
    Platform::Image mNoDropBadge;
};

} // namespace Tavon::Ardenix
