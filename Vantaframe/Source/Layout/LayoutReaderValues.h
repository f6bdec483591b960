// What a layout's texts may say, as the reader checks them, and how its remarks name what they speak of.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantakit/Public/Rect.h"
#include "common/include/TavPref/Conversion.h"

#include <cstddef>

#include <optional>
#include <string>

namespace Tavon::Ardenix::Framework::LayoutValues {

/// Lengths come in many units, and their conversions make 0 of any other text instead of refusing it.
bool holdsNumber(const std::string& text);

/// The four texts of "x: 10; y: 20; width: 200; height:300;" by their names; nothing when one is missing or no
/// number. They count by their order, not by the words before them.
std::optional<AttributeMap> parseBounds(const std::string& text);

/// The same where only whole pixels will do.
std::optional<Utility::Rect> parsePixelBounds(const std::string& text);

/// The longest side that a window may have, as the window systems hold it, in 16 bits.
inline constexpr int kLongestWindow = TavPref::kLongestWindow;

/// Whether each number of a length ("value:200;minimum:100;", "50%w", "160") or of bounds is finite, no size is below
/// zero and none is longer than `kLongestWindow`; only the corner of bounds may lie left of or above the screens'
/// origin, anywhere an int holds. A length bound to a source is the source's business.
bool isShowableLength(const std::string& text, bool isBounds, double longest = kLongestWindow);

/// What to add to the line that refuses a length that is not showable: why, where its numbers are read: longer than a
/// window, below zero or not finite.
std::string whyNotShowable(const std::string& text, bool isBounds);

/// What "visible" may say: a keyword, a word holding one, or a source.
bool isVisibility(const std::string& text);

bool isDockSide(const std::string& side);

/// A screen's number: no more than nine digits, and no sign.
bool isScreenNumber(const std::string& text);

/// Why the text is not the screens that a layout was saved on, as the writer gives them, in a few words ("it names more
/// than 64 screens, the most that a layout keeps"); empty when it is: empty, or at most `kMostScreens` visible frames
/// "x y width height" joined by "; ", of finite numbers, each frame no longer than a window.
std::string screensFault(const std::string& text);
inline constexpr std::size_t kMostScreens = 64;

/// Empty, or four whole numbers of at most nine digits each, joined by dots: "13.0.0.0".
bool isVersion(const std::string& text);

std::string inQuotes(const std::string& text);

std::string describe(const char* element, const AttributeMap& attributes);

} // namespace Tavon::Ardenix::Framework::LayoutValues
