// The "selector" element. It gives the view its theme, the model's pictures and its open state, and lets the palette
// work while a modal dialog runs, so that a selector in a dialog can be used.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Selectors/TASelectorController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class Selector final : public CallAdapter<Framework::Selector, TASelectorView, TASelectorController> {
public:
    using CallAdapter::CallAdapter;

    /// A click, which only opens the palette of an enabled selector.
    void performAction() override;
    /// The view gives up the keyboard.
    void disable() override;
    void setImageFromBuffer(const DataBinding::MemoryBuffer& buffer) override;
    void showFlyout() override;
    void hideFlyout() override;
    Utility::Rect getGlobalRect() const override;

protected:
    void setIsOpen(const bool& open) override;
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
