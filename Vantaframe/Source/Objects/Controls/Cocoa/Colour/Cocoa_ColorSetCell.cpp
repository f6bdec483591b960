// The swatches of a colour set: picture buttons without pictures, which show their background colour and click.

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorSetCell.h"
#include "Vantaframe/Source/Objects/Controls/Colour/ColorSetCell.h"

namespace Tavon::Ardenix {

namespace Framework::Cocoa {
class ColorSetCell;
}

// Turns a click on the view into the model's onClick(). The adapter below names this class as a
// template argument, so the class comes first and knows the adapter only by its forward
// declaration; the method body has to wait until the adapter is complete.
class TAColorSetCellController : public ControllerOf<Framework::Cocoa::ColorSetCell>, public TAColorSetCellDelegate {
public:
    using ControllerOf::ControllerOf;

    void colorSetCellClicked(TAColorSetCell& cell) override;
};

namespace Framework::Cocoa {

class ColorSetCell final : public CallAdapter<Button, TAColorSetCell, TAColorSetCellController> {
public:
    using CallAdapter::CallAdapter;

    void invalidate() override
    {
        // The view holds a copy of the colour, so it is refreshed before the redraw is requested.
        // A changed background therefore shows after any call of invalidate(), including the one
        // from refreshView().
        if (mView)
            mView->setColor(Utility::Color(getBackgroundColor()).ToNSColor());
        CallAdapter::invalidate();
    }

    Utility::Rect getGlobalRect() const override { return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0); }

protected:
    // Nothing is held, and there are no pictures.
    void startHoldTimer() override {}
    void stopHoldTimer() override {}
    void refreshView() override { invalidate(); }
    void buildThumbnails() override {}

private:
    void initializeControl() override
    {
        mView->setColor(Utility::Color(getBackgroundColor()).ToNSColor());
        mView->setShowsBorder(showsBorder());
    }
};

} // namespace Framework::Cocoa

void TAColorSetCellController::colorSetCellClicked(TAColorSetCell&)
{
    // A click that arrives when there is no adapter is dropped.
    if (auto* cell = adapter())
        cell->onClick();
}

} // namespace Tavon::Ardenix

namespace Tavon::Ardenix::Framework {

// The only way to make a swatch from outside: the adapter class is defined in this source alone,
// so callers get it as a plain Button.
Button* createColorSetCell(IFrameworkObject* parent)
{
    return new Cocoa::ColorSetCell(parent);
}

} // namespace Tavon::Ardenix::Framework
