/*
 * Redraws the pressure curve's view when its data changes. The source is ignored here, since no
 * value is copied into the view; without a view nothing is drawn.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_PressureCurve.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<PressureCurve> sCreator{"pressurecurve"};
}

void PressureCurve::onDataChanged(const DataBinding::IDataSource*)
{
    if (mView)
        mView->setNeedsDisplay();
}

Utility::Rect PressureCurve::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
