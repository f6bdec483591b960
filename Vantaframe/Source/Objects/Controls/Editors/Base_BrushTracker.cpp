/*
 * Connects the scratch pad's press, drag and release events to the host's responders, and supplies
 * its caption.
 */
#include "Vantaframe/Source/Objects/Controls/Editors/Base_BrushTracker.h"

#include "Vantaframe/Source/Objects/Controls/Editors/BindFunction.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Framework {

BrushTracker::BrushTracker(IFrameworkObject* parent)
    : Object(parent)
{
}

void BrushTracker::initializeAttributes(AttributeMap& attributes)
{
    // The base call comes first, because BindFunction() reads the attributes' values.
    Object::initializeAttributes(attributes);
    BindFunction(mOnMouseDown, mMouseDownEvent);
    BindFunction(mOnMouseDrag, mDragEvent);
    BindFunction(mOnMouseUp, mMouseUpEvent);
}

const std::wstring& BrushTracker::LabelText() const
{
    // Initialised at the first call, so a text that changes in the table later is not picked up.
    static const std::wstring sText =
        Utility::String::Table::instance()->getString(L"BrushTrackingDialog", L"ScratchpadCaption");
    return sText;
}

} // namespace Tavon::Ardenix::Framework
