#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_CheckBox.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/ChoiceButtonLook.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<CheckBox> sCreator{"checkbox"};
}

void CheckBox::initializeControl()
{
    mView->setButtonType(Platform::ButtonType::Switch);
    applyTheme(*mView, *this);
}

Utility::Size CheckBox::measureCaption()
{
    return captionSizeOf(*this);
}

void CheckBox::performAction()
{
    updateDataSource(mView && mView->isOn());
}

void CheckBox::setCheck(bool checked)
{
    if (mView)
        mView->setState(Platform::stateFrom(checked));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
