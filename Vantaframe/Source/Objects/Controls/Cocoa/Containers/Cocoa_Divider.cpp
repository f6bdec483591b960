/*
 * Gives a divider's view its look in one go from the attributes, or hides the view when the stroke
 * is too thin to see.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Containers/Cocoa_Divider.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<Divider> sCreator{"divider"};

/// A divider whose stroke is no wider only takes up room.
constexpr float kInvisibleStrokeWidth = 0.001f;

} // namespace

void Divider::initializeControl()
{
    // Written as a negation so that a width that is not a number hides the divider too. A width of
    // exactly 0.001 is also hidden.
    if (!(mStrokeWidth.getValue() > kInvisibleStrokeWidth)) {
        mView->setHidden(true);
        return;
    }
    mView->setLook({
        .orientation = mOrientation,
        .style = mStyle,
        .lineColor = colorWithPixel(mLineColor.getValue()),
        .gripperColor = colorWithPixel(mGripColor.getValue()),
        .strokeWidth = mStrokeWidth.getValue(),
    });
}

} // namespace Tavon::Ardenix::Framework::Cocoa
