/*
 * Links the preview to the host: create() connects the load and click events to the responders
 * named in the attributes, the data source brings pictures that go on to the derived class for
 * drawing, and a click leaves as an event with a place.
 */
#include "Vantaframe/Source/Objects/Controls/Editors/Base_BrushDabPreview.h"

#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

BrushDabPreview::BrushDabPreview(IFrameworkObject* parent)
    : Object(parent)
{
}

void BrushDabPreview::create()
{
    Object::create();
    if (const std::string& name = mOnLoad.getValue(); !name.empty())
        _AppServices()->connectEvent(name, &mLoadedEvent);
    if (const std::string& name = mOnClick.getValue(); !name.empty())
        _AppServices()->connectEvent(name, &mClickEvent);
}

void BrushDabPreview::onSourceChanged(const DataBinding::IDataSource* source)
{
    // A source of another type, or one whose picture is still null, draws nothing.
    if (const auto* dab = DataBinding::typedSource<Utility::ImageBuffer*>(source); dab && dab->getValue())
        RenderBrushDabPreview(dab->getValue());
}

bool BrushDabPreview::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    // Equal limits leave the layout no choice but 128 by 128.
    minimum = maximum = Utility::Size(BrushDabWidth, BrushDabHeight);
    return true;
}

void BrushDabPreview::DabPreviewClicked()
{
    const Utility::Rect rect = getGlobalRect();
    const ButtonArguments arguments(nullptr, rect.x, rect.y);
    mClickEvent.fireEvent(this, &arguments);
}

} // namespace Tavon::Ardenix::Framework
