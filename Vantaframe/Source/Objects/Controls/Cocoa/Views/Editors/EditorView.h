// What the gradient editor and the lighting editor share: a view that leaves its input to a delegate, and the lenient
// reading of the host's texts.
/// Each call answers whether it has consumed the event.
#pragma once

#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <cstdlib>

namespace Tavon::Ardenix {

class EditorViewDelegate {
public:
    virtual ~EditorViewDelegate() = default;

    virtual bool customMouseDown(const Platform::Event& event) = 0;
    virtual bool customMouseDragged(const Platform::Event& event) = 0;
    virtual bool customMouseUp(const Platform::Event& event) = 0;
    virtual bool customKeyDown(const Platform::Event& event) = 0;
};

/// Takes the keyboard when its delegate consumes a press, also in a palette, whose keys would otherwise go on to the
/// main window. Disabled, it offers its delegate nothing.
template <class Delegate>
class EditorView : public TakesEnabledState<Platform::View>, public Platform::HasDelegate<Delegate> {
public:
    using TakesEnabledState::TakesEnabledState;

    void mouseDown(const Platform::Event& event) override
    {
        if (!isEnabled())
            return;
        if (!offer(&Delegate::customMouseDown, event)) {
            View::mouseDown(event);
        } else if (const auto surrounding = Platform::retain(window())) {
            if (!surrounding->isKeyWindow())
                surrounding->makeKeyWindow();
            surrounding->makeFirstResponder(this);
        }
    }

    void mouseDragged(const Platform::Event& event) override
    {
        if (isEnabled() && !offer(&Delegate::customMouseDragged, event))
            View::mouseDragged(event);
    }

    void mouseUp(const Platform::Event& event) override
    {
        if (isEnabled() && !offer(&Delegate::customMouseUp, event))
            View::mouseUp(event);
    }

    void keyDown(const Platform::Event& event) override
    {
        if (!isEnabled() || !offer(&Delegate::customKeyDown, event))
            View::keyDown(event);
    }

private:
    bool offer(bool (EditorViewDelegate::*handler)(const Platform::Event&), const Platform::Event& event) const
    {
        const auto receiver = this->delegate();
        return receiver && (*receiver.*handler)(event);
    }
};

/// The number that the text begins with, or 0. It has 64 bits, since a packed colour does not fit an int.
inline long long integerValue(const Platform::String& text)
{
    return std::strtoll(text.utf8().c_str(), nullptr, 10);
}

inline bool isDeleteKey(char16_t character)
{
    return character == Platform::KeyCharacter::Backspace || character == Platform::KeyCharacter::Delete
        || character == u'\b';
}

} // namespace Tavon::Ardenix
