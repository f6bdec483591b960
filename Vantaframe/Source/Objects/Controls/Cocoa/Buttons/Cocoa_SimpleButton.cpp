/*
 * Puts the simple button's model on a push button view, under two element names. The bezel and the
 * toggle behaviour are read from the attributes in initializeControl(), whereas the width, the
 * toggled state and the place on the screen go through the view at each call.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_SimpleButton.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix::Framework::Cocoa {

using Platform::BezelStyle;

namespace {

const ObjectCreator<SimpleButton> sCreator{"simple-button"};
const ObjectCreator<SimpleButton> sShortNameCreator{"button"};

BezelStyle bezelStyleOf(SimpleButtonStyle style)
{
    switch (style) {
    case SimpleButtonStyle::Bevel:
        return BezelStyle::RegularSquare;
    case SimpleButtonStyle::Square:
        return BezelStyle::ShadowlessSquare;
    case SimpleButtonStyle::Normal:
        // Leaves the switch, so that Normal and a value outside the enumeration both end up as
        // Rounded.
        break;
    }
    return BezelStyle::Rounded;
}

} // namespace

void SimpleButton::initializeControl()
{
    mView->setBezelStyle(bezelStyleOf(mStyle.getValue()));
    mView->setButtonType(
        mToggle.getValue() ? Platform::ButtonType::PushOnPushOff : Platform::ButtonType::MomentaryPushIn);
}

Utility::Size SimpleButton::measureCaption()
{
    const Platform::Size text = Ardenix::measureCaption(getCaption(), getControlSize());
    // The cell says how much of a frame as wide as the text it would leave to the title, and the
    // rest is margin: if 60 points leave 44, the margins are 16 and the button is 76 wide.
    const double margins = mView ? text.width - mView->cell().titleRectForBounds({{}, text}).size.width : 0;
    return {static_cast<int>(text.width + margins), getDefaultHeight()};
}

void SimpleButton::setToggled(bool toggled)
{
    if (!mView)
        return;
    mView->setState(Platform::stateFrom(toggled));
    mView->setNeedsDisplay();
}

Utility::Rect SimpleButton::getGlobalRect() const
{
    if (!mView)
        return {0, 0, 0, 0};

    Utility::Point corner{0, 0};
    // Without a window the corner stays at 0, 0, but the size is still that of the view.
    if (const Platform::Window* shownIn = window()) {
        const Platform::Rect onScreen =
            shownIn->convertRectToScreen(mView->convertRectToView(mView->bounds(), nullptr));
        corner = translatedPoint(*shownIn, onScreen.origin);
    }
    const Platform::Size size = mView->frame().size;
    return {corner.x, corner.y, static_cast<int>(size.width), static_cast<int>(size.height)};
}

} // namespace Tavon::Ardenix::Framework::Cocoa
