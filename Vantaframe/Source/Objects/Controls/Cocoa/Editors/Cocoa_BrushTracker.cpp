/*
 * Passes each new value of the tracked point on to the view, which draws it at its position with
 * its radius and colour.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_BrushTracker.h"

#include "DataBinding/Client/BrushTrackingPoint.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<BrushTracker> sCreator{"brushtracker"};
}

void BrushTracker::onSourceChanged(const DataBinding::IDataSource* source)
{
    // Null means that there is no point to read, and the view then keeps what it shows.
    const auto* dots = DataBinding::typedSource<DataBinding::BrushTrackingPoint>(source);
    if (!dots || !mView)
        return;
    const auto& dot = dots->getValue();
    mView->drawPointAtX(dot.x, dot.y, dot.radius, dot.rgb);
}

Utility::Rect BrushTracker::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
