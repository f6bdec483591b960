// The "panel" element. It has a resize grip along its bottom for as long as its height can change.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPanel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

namespace Tavon::Ardenix {
class TAPanelResize;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class Panel : public CallAdapter<Framework::Panel, TAPanel, TAObjectController> {
public:
    using CallAdapter::CallAdapter;
    ~Panel() override;

    void create() override;
    using CallAdapter::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;
    Utility::Rect getClientRect() const override;
    Utility::Rect getGlobalRect() const override;
    void addChild(IFrameworkObject* child, std::size_t index) override;
    /// The caption is the title of the panel's tab.
    void setCaption(const std::wstring& caption) override;

private:
    void createGrip();
    void destroyGrip();

    std::shared_ptr<TAPanelResize> mGrip;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
