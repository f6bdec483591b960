// What the screens can show bounds the sizes of palettes, panels, tab groups and bars, whatever a file asks of them:
// a window's backing store is as large as the window, and a layout saves what was shown.
#pragma once

#include "Vantakit/Public/Units.h"

namespace Tavon::Ardenix::Framework {

enum class ScreenAxis { Horizontal, Vertical };

/// The largest length that a screen shows along `axis`, or the largest int when there is no screen.
int largestShownLength(ScreenAxis axis);

/// An unset length stays unset.
int withinScreens(int length, ScreenAxis axis);

/// Brings down each part of `length` that is larger than a screen shows.
void keepWithinScreens(Utility::UnitValue<int>& length, ScreenAxis axis);

} // namespace Tavon::Ardenix::Framework
