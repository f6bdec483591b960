#include "Vantaframe/Source/Objects/Controls/Editors/Base_ActiveImage.h"

#include "Vantaframe/Source/Objects/Controls/Editors/BindFunction.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

ActiveImage::ActiveImage(IFrameworkObject* parent)
    : StaticImage(parent)
{
}

void ActiveImage::initializeAttributes(AttributeMap& attributes)
{
    StaticImage::initializeAttributes(attributes);
    BindFunction(mOnMouseDown, mMouseDownEvent);
    BindFunction(mOnDrag, mDragEvent);
    BindFunction(mOnMouseUp, mMouseUpEvent);
    if (const std::string& index = valueOf(attributes, "src-index"); !index.empty())
        mSourceIndex = TavPref::FromString<int>(utf8_to_w(index));
}

bool ActiveImage::MouseDown(int x, int y)
{
    return track(mMouseDownEvent, MouseEventWithCallerArguments(x, y, mSourceIndex.getValue()));
}

bool ActiveImage::MouseDrag(int x, int y)
{
    return track(mDragEvent, {x, y});
}

bool ActiveImage::track(DataBinding::Event& event, const MouseEventArguments& arguments)
{
    mLastPoint = arguments;
    mIsButtonDown = true;
    event.fireEvent(this, &arguments);
    return true;
}

bool ActiveImage::MouseUp()
{
    if (const MouseEventArguments arguments = mLastPoint; std::exchange(mIsButtonDown, false))
        mMouseUpEvent.fireEvent(this, &arguments);
    return true;
}

} // namespace Tavon::Ardenix::Framework
