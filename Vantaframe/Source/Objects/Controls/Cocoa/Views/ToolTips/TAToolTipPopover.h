// The popover of an extended tool-tip, which fades in and out. It belongs to the view whose tool-tip it shows.
#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Handle.h"
#include "Platform/Views/Controls/Popover.h"

namespace Tavon::Ardenix {

class TAToolTipPopover final : public Platform::Popover {
public:
    /// Cuts a fade-out short and fades in anew.
    void showRelativeToRect(const Platform::Rect& rect, Platform::View& view, Platform::RectEdge edge) override;
    /// Fades out, and closes when that is done.
    void close() override;
    /// Closes at once.
    void cancelAndClose();

    bool isClosing() const { return static_cast<bool>(mDelayedClose); }

private:
    void fadeTo(double alpha, Platform::TimeInterval duration);

    Platform::Handle mFade;
    Platform::Handle mDelayedClose;
};

} // namespace Tavon::Ardenix
