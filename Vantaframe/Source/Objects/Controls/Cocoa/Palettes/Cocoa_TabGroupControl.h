// The "tab-group" element. A tab has no view of its own: the group's view draws them all from what the model says, and
// asks again whenever the model invalidates it. The colours and the pads reach the view once, when it is made.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TATabGroupViewController.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class Panel;

class TabGroupControl final : public CallAdapter<Framework::TabGroupControl, TATabGroupView, TATabGroupViewController> {
public:
    using CallAdapter::CallAdapter;

    void invalidate() override;
    /// The child is hidden until its tab is selected.
    void addChild(IFrameworkObject* child, std::size_t index) override;
    void removeChild(IFrameworkObject* child) override;
    bool moveTab(std::size_t from, std::size_t to) override;
    void removePhysicalTab(Framework::Panel*) override {}

    /// Null beyond the last tab.
    Panel* _panelAtIndex(std::size_t index) const;
    std::vector<Panel*> _childPanels() const;

private:
    void initializeControl() override;
    void addContextButton() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
