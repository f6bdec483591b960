// The look of the standard controls, which is that of the application's widget style. Everything is drawn into the
// current context, upright whether it is flipped or not.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Geometry.h"

namespace Tavon::Ardenix::Platform {

enum class Appearance { Standard, VibrantDark };

namespace Style {

enum class Part {
    ButtonBezel,
    DefaultButtonBezel,
    CheckBox,
    RadioButton,
    PopUpBezel,
    /// The sunken frame of a text field, a scroll view or an image well. It leaves the inside as it is.
    SunkenFrame,
    HorizontalTrack,
    VerticalTrack,
    SliderKnob,
    HorizontalScrollerSlot,
    VerticalScrollerSlot,
};

struct State {
    bool enabled = true;
    bool pressed = false;
    bool focused = false;
    bool on = false;
    bool mixed = false;
    Appearance appearance = Appearance::Standard;

    bool operator==(const State&) const = default;
};

/// Renderings are cached, so that a palette of like controls costs one rendering and many copies.
void draw(Part part, const Rect& rect, const State& state = {});

/// A bar filled from the left. A null colour stands for the style's own.
void drawProgressBar(const Rect& rect, double fraction, const Color& color, bool enabled);

/// The colour of a title on a bezel.
Color titleColor(const State& state);

} // namespace Style

} // namespace Tavon::Ardenix::Platform
