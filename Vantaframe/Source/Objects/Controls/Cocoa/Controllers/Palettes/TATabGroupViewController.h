// Answers a tab group's view from the model, and passes on to it what the user does.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"

namespace Tavon::Ardenix {

namespace Framework::Cocoa {
class TabGroupControl;
}

// One object is both data source and delegate, so the view reads from the same model that its
// actions change. The model can be missing, so an answer taken from it needs a fallback value.
class TATabGroupViewController final : public ControllerOf<Framework::Cocoa::TabGroupControl>,
                                       public TATabGroupViewDataSource,
                                       public TATabGroupViewDelegate {
public:
    explicit TATabGroupViewController(Framework::Object* object);

    std::size_t numberOfTabsInTabGroupView() const override;
    Platform::String titleForTabGroupView(std::size_t index) const override;
    std::size_t activeTabIndexForTabGroupView() const override;

    double tabHeightForTabGroupView() const override;
    bool hasCloseButton() const override;
    bool supportsDragDrop() const override;

    void tabGroupViewDidSelectIndex(std::size_t index) override;
    void tabGroupViewDidCloseTabAtIndex(std::size_t index) override;
    void tabGroupViewDidChangeCollapseState() override;

    // The state of a tab drag is kept here for the view between its calls. It is neither read from
    // the model nor passed on to it.
    TabDragState currentDragState() const override { return mDragState; }
    void setCurrentDragState(TabDragState state) override { mDragState = state; }

private:
    // Changes only through setCurrentDragState(), so whoever starts a drag must also set it back.
    TabDragState mDragState = TabDragState::None;
};

} // namespace Tavon::Ardenix
