// How a view that draws itself shows that it is disabled: what it draws comes out at half its opacity, so that it fades
// towards whatever lies beneath, as a disabled standard control does. Enabled, it changes nothing.
#pragma once

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"

#include <utility>

namespace Tavon::Ardenix {

class DisabledLook {
public:
    static constexpr double kDisabledAlpha = 0.5;

    /// Dims what is drawn in the scope.
    explicit DisabledLook(bool enabled)
        : mDims(!enabled)
    {
        if (!mDims)
            return;
        Platform::Context& context = Platform::Context::current();
        context.saveGraphicsState();
        context.setAlpha(context.alpha() * kDisabledAlpha);
    }
    ~DisabledLook()
    {
        if (mDims)
            Platform::Context::current().restoreGraphicsState();
    }

    DisabledLook(const DisabledLook&) = delete;
    DisabledLook& operator=(const DisabledLook&) = delete;

    /// Dims the view as a whole, its subviews with it.
    static void fade(Platform::View& view, bool enabled) { view.setAlphaValue(enabled ? 1 : kDisabledAlpha); }

    /// What a disabled view answers for its context menu: a menu without items, which shows nothing and keeps the
    /// click from going on to a view around it and showing that one's menu.
    static std::shared_ptr<Platform::Menu> noMenu()
    {
        static const auto sNone = std::make_shared<Platform::Menu>();
        return sNone;
    }

    /// A disabled view gives up the keyboard, it or whichever of its subviews has it, so that no key reaches it.
    static void giveUpKeyboard(Platform::View& view)
    {
        Platform::Window* window = view.window();
        const auto* first = window ? dynamic_cast<const Platform::View*>(window->firstResponder()) : nullptr;
        if (first && first->isDescendantOf(&view))
            window->makeFirstResponder(nullptr);
    }

private:
    bool mDims;
};

/// The enabled state of a view that draws itself and is no control, which its control binds to it. Disabled, it fades
/// as a whole and keeps to itself the clicks aimed at its subviews. Its own mouse and key handlers act only while it is
/// enabled; those a subclass overrides ask isEnabled() first.
template <class Base>
class TakesEnabledState : public Base {
public:
    using Base::Base;

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled)
    {
        if (std::exchange(mEnabled, enabled) == enabled)
            return;
        DisabledLook::fade(*this, enabled);
        if (!enabled)
            DisabledLook::giveUpKeyboard(*this);
    }

    bool exposesBinding(Platform::ViewBinding binding) const override
    {
        return binding == Platform::ViewBinding::Enabled || Base::exposesBinding(binding);
    }

    Platform::View* hitTest(Platform::Point point) override
    {
        Platform::View* hit = Base::hitTest(point);
        return hit && !mEnabled ? this : hit;
    }

    bool acceptsFirstResponder() const override { return mEnabled && Base::acceptsFirstResponder(); }
    /// Nor do its subviews take the keyboard, by a click or by Tab.
    bool validateProposedFirstResponder(
        const Platform::Responder& responder, const Platform::Event& event) const override
    {
        return mEnabled && Base::validateProposedFirstResponder(responder, event);
    }

    void mouseDown(const Platform::Event& event) override
    {
        if (mEnabled)
            Base::mouseDown(event);
    }
    void mouseDragged(const Platform::Event& event) override
    {
        if (mEnabled)
            Base::mouseDragged(event);
    }
    void mouseUp(const Platform::Event& event) override
    {
        if (mEnabled)
            Base::mouseUp(event);
    }
    std::shared_ptr<Platform::Menu> menuForEvent(const Platform::Event& event) override
    {
        return mEnabled ? Base::menuForEvent(event) : DisabledLook::noMenu();
    }

protected:
    void takeBoundEnabled(bool enabled) override { setEnabled(enabled); }

private:
    bool mEnabled = true;
};

/// A standard control whose own disabled drawing hardly shows over the dark panels: disabled, it fades as a whole, as
/// the views that draw themselves do.
template <class Base>
class FadesWhileDisabled : public Base {
public:
    using Base::Base;

    void setEnabled(bool enabled) override
    {
        Base::setEnabled(enabled);
        DisabledLook::fade(*this, enabled);
    }
};

} // namespace Tavon::Ardenix
