#include "Platform/Views/Internal/ViewPainter.h"

#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix::Platform {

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
    view.forEachSubview([&](View& subview) {
        if (!subview.isHidden()) {
            const AffineTransform transform = subview.transformToSuperview().then(placement.transform);
            visit(subview, {transform, placement.dirtyRect, placement.alpha}, visitor);
        }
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
