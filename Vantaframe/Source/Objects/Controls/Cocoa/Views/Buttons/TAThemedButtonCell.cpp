/*
 * Draws a themed cell as a shape with the title to its right, and hands an unthemed one to the
 * standard drawing. In the usual case the shape comes from a store of ready pictures, shared by
 * all cells of the program and filled on demand through the subclass's drawShape. Otherwise
 * drawShape runs directly on the view.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButtonCell.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"

#include <tuple>
#include <typeindex>
#include <vector>

namespace Tavon::Ardenix {

namespace {

// The shape must fit in here with its stroke, or the picture cuts it off. A shape at 1.5 with side
// 15.2 ends at 16.7.
constexpr Platform::Size kPictureSize{18, 18};
constexpr std::size_t kPicturesKept = 32;

} // namespace

// Filling and stroking curves costs several times what copying them does, and a theme has only a few looks.
Platform::Image TAThemedButtonCell::shapePicture(double scale) const
{
    using Look = std::tuple<std::type_index, Platform::ControlSize, Platform::ControlState, double, Colors>;
    static std::vector<std::pair<Look, Platform::Image>> pictures;

    // The key must hold everything drawShape depends on, or a stale picture is reused. The enabled
    // flag is covered by colors(), which has already chosen the set; the type keeps subclasses
    // with different shapes apart.
    const Look look{typeid(*this), controlSize(), state(), scale, colors()};
    for (const auto& [known, picture] : pictures) {
        if (known == look)
            return picture;
    }
    // Drops the picture stored first, even if it is still in use; that one is then drawn again
    // when next needed.
    if (pictures.size() == kPicturesKept)
        pictures.erase(pictures.begin());

    // The image has y up while metrics() counts from the top, so the axis is turned: y = 2 lands
    // at 18 - 2 = 16.
    const auto drawFlipped = [this] {
        Platform::Context::current().translate(0, kPictureSize.height);
        Platform::Context::current().scale(1, -1);
        const Metrics shape = metrics();
        drawShape({shape.offset, {shape.side, shape.side}});
    };
    return pictures.emplace_back(look, Platform::Image::draw(kPictureSize, drawFlipped, scale)).second;
}

void TAThemedButtonCell::drawWithFrame(const Platform::Rect& frame, Platform::View& view)
{
    if (!mThemed) {
        ButtonCell::drawWithFrame(frame, view);
        return;
    }
    const auto [offset, side, gap] = metrics();
    const auto& context = Platform::Context::current();
    // The picture suits just this case, a flipped view with the cell at its origin.
    if (frame.origin == Platform::Point() && context.isFlipped())
        shapePicture(context.backingScaleFactor()).drawInRect({{}, kPictureSize});
    else
        drawShape({frame.origin + offset, {side, side}});

    // With offset 1.5, side 15.2 and gap 3.5, the title starts 20.2 from the frame's left edge and
    // loses as much width.
    const double indent = offset.x + side + gap;
    const double drop = isRegularSize() ? -0.5 : 0.0;
    drawTitle(attributedTitle(), {frame.x() + indent, frame.y() + drop, frame.width() - indent, frame.height()}, view);
}

void TAThemedButtonCell::drawOutline(const Platform::BezierPath& outline) const
{
    Platform::Gradient(colors().fillStart, colors().fillEnd).drawInBezierPath(outline, 90);
    outline.stroke(colors().border);
}

Platform::Color TAThemedButtonCell::markColor() const
{
    // Off and mixed both give a null colour, so callers need one test to skip the mark.
    return state() == Platform::ControlState::On ? colors().mark : Color();
}

} // namespace Tavon::Ardenix
