/*
 * Passes the text settings of the curve editor to the setters of its view. Start-up and later
 * changes take the same path: onSourceChanged finds the setting by the source's name and calls the
 * setter paired with it.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_RGBCurve.h"

#include "DataBinding/Client/DataSource.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<RGBCurve> sCreator{"rgbcurve"};

/// A source that several settings name feeds the first of them here.
constexpr std::pair<RGBCurve::Setting, void (TACurveView::*)(const Platform::String&)> kSetters[] = {
    {RGBCurve::kColorSelect, &TACurveView::setColorSelect},
    {RGBCurve::kRedLine, &TACurveView::setRedLine},
    {RGBCurve::kBlueLine, &TACurveView::setBlueLine},
    {RGBCurve::kGreenLine, &TACurveView::setGreenLine},
    {RGBCurve::kGrayLine, &TACurveView::setGrayLine},
};

} // namespace

void RGBCurve::initializeControl()
{
    // Entries without a source give null, which onSourceChanged ignores.
    for (const Entry& entry : mEntries)
        onSourceChanged(entry.listener.getDataSource());
}

void RGBCurve::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* text = dynamic_cast<const DataBinding::DataSource<std::string>*>(source);
    if (!text || !mView)
        return;

    // The order of the table decides when names are equal, as the search ends at the first match.
    for (const auto& [setting, setter] : kSetters) {
        if (mEntries[setting].name == text->getName()) {
            (*mView.*setter)(text->getValue());
            return;
        }
    }
}

void RGBCurve::moveAndSize(int x, int y, int width, int height)
{
    // Each side is chosen alone: an element with width 200 and no height, offered 300 by 150,
    // becomes 200 by 150.
    const auto ownOr = [](int own, int offered) { return own == Utility::kNotSet ? offered : own; };
    CallAdapter::moveAndSize(x, y, ownOr(Width(), width), ownOr(Height(), height));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
