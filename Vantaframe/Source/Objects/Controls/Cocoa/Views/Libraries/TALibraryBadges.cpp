/*
 * Draws four small badges with paths and rectangles and hands them out by name. Each drawing
 * function paints a coloured disc first and its white symbol over it, into the current context.
 * libraryBadge() runs a drawing at the first request for its name and serves later requests from a
 * cache.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryBadges.h"

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr double kSide = 16;

/// A round badge with a white rim, as the drag feedback of most systems has it.
void disc(const Color& fill)
{
    Context& context = Context::current();
    // A white circle 15 across lies under a coloured one 13 across, which leaves a rim one point
    // wide.
    context.fillPath(BezierPath::withOvalInRect({0.5, 0.5, kSide - 1, kSide - 1}), Color::whiteColor());
    context.fillPath(BezierPath::withOvalInRect({1.5, 1.5, kSide - 3, kSide - 3}), fill);
}

void drawAdd()
{
    disc(Color::fromRGB(0.18, 0.65, 0.22));
    Context& context = Context::current();
    // The two bars span 4 to 12 lengthways and 7 to 9 across, so they cross at the centre, (8, 8).
    context.fillRect({4, 7, 8, 2}, Color::whiteColor(), CompositingOperation::SourceOver);
    context.fillRect({7, 4, 2, 8}, Color::whiteColor(), CompositingOperation::SourceOver);
}

void drawNoDrop()
{
    disc(Color::fromRGB(0.82, 0.16, 0.14));
    Context& context = Context::current();
    context.fillRect({4, 7, 8, 2}, Color::whiteColor(), CompositingOperation::SourceOver);
}

void drawMove()
{
    disc(Color::fromRGB(0.16, 0.42, 0.85));
    // An arrow pointing up and to the right.
    BezierPath head = BezierPath::withPolygon({{11.5, 11.5}, {6, 11.5}, {11.5, 6}});
    Context::current().fillPath(head, Color::whiteColor());
    // The shaft ends at (10, 10), inside the head, so no gap shows between them.
    BezierPath shaft = BezierPath::withLine({4.5, 4.5}, {10, 10});
    shaft.setLineWidth(2);
    Context::current().strokePath(shaft, Color::whiteColor());
}

void drawGear()
{
    disc(Color::fromWhite(0.35));
    Context& context = Context::current();
    const Point centre(kSide / 2, kSide / 2);
    constexpr int kTeeth = 8;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Tooth 1 lies at 45 degrees and runs from about (10.1, 10.1) to (11.9, 11.9).
        const double angle = tooth * 2 * std::numbers::pi / kTeeth;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // A short bar from the hub outwards.
        BezierPath bar =
            BezierPath::withLine({centre.x + 3 * c, centre.y + 3 * s}, {centre.x + 5.5 * c, centre.y + 5.5 * s});
        bar.setLineWidth(2);
        context.strokePath(bar, Color::whiteColor());
    }
    // The hub's radius of 3.5 covers the inner ends of the teeth, which start at 3. The hole
    // repeats the disc's grey and must be painted last.
    context.fillPath(BezierPath::withOvalInRect({centre.x - 3.5, centre.y - 3.5, 7, 7}), Color::whiteColor());
    context.fillPath(BezierPath::withOvalInRect({centre.x - 1.5, centre.y - 1.5, 3, 3}), Color::fromWhite(0.35));
}

} // namespace

Image libraryBadge(std::string_view name)
{
    static const std::map<std::string, std::function<void()>, std::less<>> sDrawings{
        {"add_badge", drawAdd}, {"gear", drawGear}, {"no_drop", drawNoDrop}, {"move_badge", drawMove}};
    static std::map<std::string, Image, std::less<>> sBadges;
    if (const auto found = sBadges.find(name); found != sBadges.end())
        return found->second;
    // An unknown name returns a null image and adds nothing to the cache.
    const auto drawing = sDrawings.find(name);
    if (drawing == sDrawings.end())
        return {};
    // At scale 2 the 16-point badge has 32 by 32 pixels.
    return sBadges.emplace(std::string(name), Image::draw({kSide, kSide}, drawing->second, 2)).first->second;
}

} // namespace Tavon::Ardenix
