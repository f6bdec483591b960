#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/ChoiceButtonLook.h"

#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/ChoiceButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButton.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework::Cocoa {

void applyTheme(TAThemedButton& view, const ChoiceButton& model)
{
    view.setThemed(true);

    const ChoiceColors active = model.activeColors();
    view.setBackgroundColorStart(colorWithPixel(active.backgroundStart));
    view.setBackgroundColorEnd(colorWithPixel(active.backgroundEnd));
    view.setBezelsColor(colorWithPixel(active.border));
    view.setCheckMarkColor(colorWithPixel(active.mark));
    view.setTextColor(colorWithPixel(active.text));

    const ChoiceColors inactive = model.inactiveColors();
    view.setDisabledBackgroundColorStart(colorWithPixel(inactive.backgroundStart));
    view.setDisabledBackgroundColorEnd(colorWithPixel(inactive.backgroundEnd));
    view.setDisabledBezelsColor(colorWithPixel(inactive.border));
    view.setDisabledCheckMarkColor(colorWithPixel(inactive.mark));
    view.setDisabledTextColor(colorWithPixel(inactive.text));

    view.updateTextAttributes();
}

Utility::Size captionSizeOf(const ChoiceButton& model)
{
    const Platform::Size text = measureCaption(model.getCaption(), model.getControlSize());
    return {static_cast<int>(text.width), std::max(model.getDefaultHeight(), static_cast<int>(text.height))};
}

} // namespace Tavon::Ardenix::Framework::Cocoa
