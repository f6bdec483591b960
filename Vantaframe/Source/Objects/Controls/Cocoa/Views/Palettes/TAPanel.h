// The view of a panel, which holds the views of its controls. It reports the modifier keys and the space bar to the
// panel, passes Tab on and keeps every other key to itself.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

namespace Framework {
class Panel;
}

class TAPanel final : public Platform::View {
public:
    using View::View;

    /// The panel is borrowed, and assigns null before it goes.
    void assignPanel(Framework::Panel* panel) { mPanel = panel; }

    /// The view is transparent until it is given one.
    const Platform::Color& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const Platform::Color& color);

    void drawRect(const Platform::Rect& dirtyRect) override;
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void flagsChanged(const Platform::Event&) override { reportModifierChange(); }
    /// Tab goes on to the window, which moves the keyboard to the next view that takes typing.
    void keyDown(const Platform::Event& event) override;
    void keyUp(const Platform::Event& event) override { reportSpaceBar(event); }
    /// None while the panel is disabled.
    std::shared_ptr<Platform::Menu> menuForEvent(const Platform::Event& event) override;

private:
    void resizeSubviewsWithOldSize(Platform::Size oldSize) override;
    void reportSpaceBar(const Platform::Event& event) const;
    void reportModifierChange() const;

    Framework::Panel* mPanel = nullptr;
    Platform::Color mBackgroundColor;
};

} // namespace Tavon::Ardenix
