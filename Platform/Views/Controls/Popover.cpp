/*
 * Places a controller's view beside an anchor on the screen, in a bordered window that ignores the
 * mouse. showRelativeToRect() turns the rectangle and the edge into screen terms, placeOnScreen()
 * picks the side, and PopoverWindow wraps the view in a box. The window is made at the first
 * showing and used again later; close() only orders it out.
 */
#include "Platform/Views/Controls/Popover.h"

#include "Platform/Views/Controls/Box.h"
#include "Platform/Views/Controls/ValueRange.h"
#include "Platform/Views/ViewController.h"
#include "Platform/Views/Window.h"

#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kGap = 4;
constexpr double kBorderWidth = 1;

class PopoverWindow final : public Window {
public:
    PopoverWindow()
    {
        setLevel(WindowLevel::PopUpMenu);
        setIgnoresMouseEvents(true);
        setHasShadow(true);
    }

    void showContent(const std::shared_ptr<View>& content, const Rect& frame)
    {
        const auto border = std::make_shared<Box>();
        border->setBoxType(BoxType::Custom);
        border->setBorderWidth(kBorderWidth);
        setContentView(border);
        setFrame(frame);
        content->setFrameOrigin({kBorderWidth, kBorderWidth});
        border->addSubview(content);
        orderFront();
    }
};

RectEdge opposite(RectEdge edge)
{
    // Relies on the numbers of RectEdge, where opposite edges lie two apart: MaxY, 3, gives (3 +
    // 2) % 4 = 1, which is MinY.
    return static_cast<RectEdge>((static_cast<int>(edge) + 2) % 4);
}

bool isHorizontal(RectEdge edge)
{
    return edge == RectEdge::MinY || edge == RectEdge::MaxY;
}

Rect beside(const Rect& anchor, Size size, RectEdge edge)
{
    const double direction = edge == RectEdge::MinX || edge == RectEdge::MinY ? -1 : 1;
    const Rect centered = anchor.centered(size);
    // From centre to centre it is half of both sizes plus the gap. For an anchor 20 high and a
    // window 100 high that is 60 + 4 = 64, which leaves 4 points between them.
    return isHorizontal(edge) ? centered.offset(0, direction * ((anchor.height() + size.height) / 2 + kGap))
                              : centered.offset(direction * ((anchor.width() + size.width) / 2 + kGap), 0);
}

Rect placeOnScreen(const Rect& anchor, Size size, RectEdge edge)
{
    Rect frame = beside(anchor, size, edge);
    if (const auto screen = Screen::screenOfRect(anchor)) {
        const Rect& room = screen->visibleFrame;
        const bool fits = isHorizontal(edge) ? frame.minY() >= room.minY() && frame.maxY() <= room.maxY()
                                             : frame.minX() >= room.minX() && frame.maxX() <= room.maxX();
        // Only the axis that leads away from the anchor decides about the side. The opposite side
        // is not tested in turn; the limits below move the frame into the room, over the anchor if
        // need be.
        if (!fits)
            frame = beside(anchor, size, opposite(edge));
        frame.origin.x = limitToRange(frame.x(), room.minX(), room.maxX() - size.width);
        frame.origin.y = limitToRange(frame.y(), room.minY(), room.maxY() - size.height);
    }
    return {{std::round(frame.x()), std::round(frame.y())}, size};
}

} // namespace

Popover::~Popover() = default;

void Popover::setContentViewController(std::shared_ptr<ViewController> controller)
{
    mController = std::move(controller);
}

void Popover::showRelativeToRect(const Rect& rect, View& view, RectEdge preferredEdge)
{
    if (!mController || !view.window())
        return;
    const Rect anchor =
        view.window()->convertRectToScreen(view.convertRectToView(rect.isEmpty() ? view.bounds() : rect, nullptr));
    // On the screen y grows upwards, but in a flipped view MinY is the top, so these two edges
    // trade places.
    const RectEdge edge = view.isFlipped() && isHorizontal(preferredEdge) ? opposite(preferredEdge) : preferredEdge;
    const auto& content = mController->view();
    // The border lies around the content: a view of 200 by 100 needs a window of 202 by 102.
    const Size size = content->frame().inset(-kBorderWidth, -kBorderWidth).size;

    if (!mWindow)
        mWindow = std::make_shared<PopoverWindow>();
    static_cast<PopoverWindow&>(*mWindow).showContent(content, placeOnScreen(anchor, size, edge));
}

void Popover::close()
{
    if (mWindow)
        mWindow->orderOut();
}

bool Popover::isShown() const
{
    return mWindow && mWindow->isVisible();
}

} // namespace Tavon::Ardenix::Platform
