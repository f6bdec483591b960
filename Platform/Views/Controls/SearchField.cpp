/*
 * Adds a magnifier and a clearing button to an editable text cell, and sends the action whenever
 * the text changes. The cell works out both button places from the bounds it is given, so drawing
 * and hit testing agree as long as they start from the same rectangle. A click on the button and
 * Escape both lead to clear(), which goes through textDidChange() just as typing does.
 */
#include "Platform/Views/Controls/SearchField.h"

#include "Platform/Graphics/BezierPath.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr Size kButtonSize{12, 12};
/// What each of the two buttons takes from the width of the field.
constexpr double kButtonRoom = 20;

void drawMagnifier(const Rect& rect)
{
    constexpr double kLensSide = 8;
    auto glass = BezierPath::withOvalInRect({rect.origin + Point(1, 1), {kLensSide, kLensSide}});
    glass.moveToPoint(rect.origin + Point(kLensSide, kLensSide));
    glass.lineToPoint({rect.maxX(), rect.maxY()});
    glass.setLineWidth(1.4);
    glass.stroke(Color::grayColor());
}

void drawCancelButton(const Rect& rect)
{
    BezierPath::withOvalInRect(rect).fill(Color::grayColor());
    const Rect arms = rect.inset(rect.width() * 0.3, rect.height() * 0.3);
    auto cross = BezierPath::withLine(arms.origin, {arms.maxX(), arms.maxY()});
    cross.appendPath(BezierPath::withLine({arms.minX(), arms.maxY()}, {arms.maxX(), arms.minY()}));
    cross.setLineWidth(1.2);
    cross.stroke(Color::whiteColor());
}

} // namespace

SearchFieldCell::SearchFieldCell()
{
    setEditable(true);
    setBezeled(true);
    setDrawsBackground(true);
}

Rect SearchFieldCell::searchButtonRectForBounds(const Rect& bounds) const
{
    // The slot is 20 wide and starts 1 in from the left edge. In bounds that begin at x = 0 it
    // covers 1 to 21, and the button centred in it covers 5 to 17.
    return Rect(bounds.x() + 1, bounds.y(), kButtonRoom, bounds.height()).centered(kButtonSize);
}

Rect SearchFieldCell::cancelButtonRectForBounds(const Rect& bounds) const
{
    return Rect(bounds.maxX() - kButtonRoom, bounds.y(), kButtonRoom, bounds.height()).centered(kButtonSize);
}

Rect SearchFieldCell::drawingRectForBounds(const Rect& bounds) const
{
    const Rect line = TextFieldCell::drawingRectForBounds(bounds);
    // The base cell decides the vertical placement. A field 100 wide leaves 60 for the text, and
    // one narrower than 40 leaves 0 instead of a negative width.
    return {bounds.x() + kButtonRoom, line.y(), std::max(bounds.width() - 2 * kButtonRoom, 0.0), line.height()};
}

void SearchFieldCell::drawInteriorWithFrame(const Rect& frame, View& view)
{
    TextFieldCell::drawInteriorWithFrame(frame, view);
    drawMagnifier(searchButtonRectForBounds(frame));
    if (!stringValue().isEmpty())
        drawCancelButton(cancelButtonRectForBounds(frame));
}

SearchField::SearchField(const Rect& frame)
    : TextField(frame, std::make_shared<SearchFieldCell>())
{
}

void SearchField::mouseDown(const Event& event)
{
    // setCell() takes any TextFieldCell, so the cast can give null. The click is then handled as
    // in a plain text field.
    const auto* searchCell = dynamic_cast<SearchFieldCell*>(&cell());
    const bool canClear = searchCell && isEnabled() && !stringValue().isEmpty();
    if (canClear && searchCell->cancelButtonRectForBounds(bounds()).contains(locationOf(event)))
        clear();
    else
        TextField::mouseDown(event);
}

void SearchField::textDidChange()
{
    // The delegate hears of the change before the action goes out.
    TextField::textDidChange();
    sendAction();
}

bool SearchField::doCommand(EditingCommand command)
{
    // On an empty field Escape keeps its ordinary meaning and gives up the edit.
    if (command != EditingCommand::CancelOperation || stringValue().isEmpty())
        return TextField::doCommand(command);
    clear();
    return true;
}

void SearchField::clear()
{
    // Setting the text notifies nobody, hence the call that follows. During an edit it also makes
    // the empty text the one that a later cancel restores.
    setStringValue({});
    textDidChange();
}

} // namespace Tavon::Ardenix::Platform
