// Draws the views of a tree that touch some dirty rectangles. These, and the current context, have their origin at the
// bottom left of the root view.
#pragma once

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

class ViewPainter {
public:
    explicit ViewPainter(std::span<const Rect> dirtyRects)
        : mDirtyRects(dirtyRects)
    {
    }

    /// Calls viewWillDraw() of the views that paint() is going to draw.
    void prepare(View& root) const;
    void paint(View& root) const;

private:
    /// Where a view lies, and what of it has to be drawn, in the root's space.
    struct Placement {
        AffineTransform transform;
        Rect dirtyRect;
        double alpha = 1;
    };
    using Visitor = void (*)(View&, const Placement&);

    void visitRoot(View& root, Visitor visitor) const;
    void visit(View& view, Placement placement, Visitor visitor) const;
    Rect dirtyPartOf(const Rect& rect) const;

    std::span<const Rect> mDirtyRects;
};

} // namespace Tavon::Ardenix::Platform
