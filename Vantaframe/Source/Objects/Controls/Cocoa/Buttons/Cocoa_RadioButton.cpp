#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_RadioButton.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/ChoiceButtonLook.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<RadioButton> sCreator{"radio"};
}

void RadioButton::initializeControl()
{
    mView->setButtonType(Platform::ButtonType::Radio);
    mView->cell().setLineBreakMode(Platform::LineBreakMode::TruncatingTail);

    // An odd tag marks a radio button that only its data source turns off, never its siblings.
    const int tag = mView->tag();
    mView->setTag(tag == -1 ? 1 : tag | 1);

    applyTheme(*mView, *this);
}

Utility::Size RadioButton::measureCaption()
{
    return captionSizeOf(*this);
}

void RadioButton::setChecked(bool checked)
{
    if (mView)
        mView->setState(Platform::stateFrom(checked));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
