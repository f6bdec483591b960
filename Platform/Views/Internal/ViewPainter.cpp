#include "Platform/Views/Internal/ViewPainter.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Internal/SubviewPass.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

/// Where in a view's own space the frames of the subviews that can touch the dirty part lie. It reaches a little beyond
/// the dirty part, so that rounding never makes it pass over a subview that the exact test would draw.
struct Reach {
    double minX, minY, maxX, maxY;

    /// Nothing where the view is turned, where the bounds of the dirty part would say too little, or squashed flat.
    static std::optional<Reach> of(const AffineTransform& transform, const Rect& dirtyRect)
    {
        if (transform.m12 != 0 || transform.m21 != 0 || transform.m11 * transform.m22 == 0)
            return std::nullopt;
        const Rect local = transform.inverted().transformRect(dirtyRect);
        const double margin = 1
            + 1e-9
                * std::max(
                    {std::abs(local.minX()), std::abs(local.maxX()), std::abs(local.minY()), std::abs(local.maxY())});
        return Reach{local.minX() - margin, local.minY() - margin, local.maxX() + margin, local.maxY() + margin};
    }

    bool misses(const Rect& frame) const
    {
        return frame.maxX() <= minX || frame.minX() >= maxX || frame.maxY() <= minY || frame.minY() >= maxY;
    }
};

} // namespace

void ViewPainter::prepare(View& root) const
{
    visitRoot(root, [](View& view, const Placement&) { view.viewWillDraw(); });
}

void ViewPainter::paint(View& root) const
{
    // Each view starts from the root's state, so that nothing one leaves behind reaches its subviews.
    visitRoot(root, [](View& view, const Placement& placement) {
        const Rect dirtyRect =
            placement.transform.inverted().transformRect(placement.dirtyRect).intersected(view.bounds());
        const SavedGraphicsState saved;
        Context& context = Context::current();
        context.concat(placement.transform);
        context.clipToRect(dirtyRect);
        if (placement.alpha < 1)
            context.setAlpha(context.alpha() * placement.alpha);
        view.drawRect(dirtyRect);
    });
}

void ViewPainter::visitRoot(View& root, Visitor visitor) const
{
    const auto held = retain(&root);
    visit(root, {root.transformToFrame(false), Rect({}, root.frame().size)}, visitor);
}

void ViewPainter::visit(View& view, Placement placement, Visitor visitor) const
{
    if (view.bounds().isEmpty())
        return;
    placement.dirtyRect =
        dirtyPartOf(placement.transform.transformRect(view.bounds()).intersected(placement.dirtyRect));
    placement.alpha *= view.alphaValue();
    if (placement.dirtyRect.isEmpty() || placement.alpha <= 0)
        return;

    visitor(view, placement);
    // Most subviews of a large view lie outside what is dirty; the frame tells, without working out where they lie.
    const std::optional<Reach> reach = Reach::of(placement.transform, placement.dirtyRect);
    view.forEachSubview([&](View& subview) {
        if (subview.isHidden() || (reach && subview.mRotation == 0 && reach->misses(subview.frame())))
            return;
        const AffineTransform transform = subview.transformToSuperview().then(placement.transform);
        visit(subview, {transform, placement.dirtyRect, placement.alpha * view.subviewsAlphaValue()}, visitor);
    });
}

Rect ViewPainter::dirtyPartOf(const Rect& rect) const
{
    Rect part;
    for (const Rect& dirty : mDirtyRects) {
        if (dirty.intersects(rect))
            part = part.united(dirty.intersected(rect));
    }
    return part;
}

} // namespace Tavon::Ardenix::Platform
