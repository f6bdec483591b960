#include "Vantaframe/Source/WindowNumbers.h"

#include "Vantakit/Public/Units.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace Tavon::Ardenix::Framework {

namespace {

/// The numbers that size or place part of a window, each against the room that a palette's parts can be given. A
/// number within what its type holds can still ask for a window longer than any screen, whose drawing costs its area
/// and which the layout then squeezes onto a screen and saves so; past this bound no screen shows it anyway.
constexpr int kLongestPart = 4096;

struct Known {
    std::string_view key;
    WindowNumber number;
};

constexpr Known kWindowNumbers[] = {
    {"x", WindowNumber::Place},
    {"y", WindowNumber::Place},
    {"width", WindowNumber::Size},
    {"height", WindowNumber::Size},
    {"pad-left", WindowNumber::Place},
    {"pad-right", WindowNumber::Place},
    {"pad-top", WindowNumber::Place},
    {"pad-bottom", WindowNumber::Place},
    {"indent", WindowNumber::Place},
    {"spacing", WindowNumber::Place},
    {"content-offset", WindowNumber::Place},
    {"length", WindowNumber::Size},
    {"visible-height-constraints", WindowNumber::Size},
    {"hidden-height-constraints", WindowNumber::Size},
    {"width-binding", WindowNumber::Size},
    {"flow-cell-width", WindowNumber::Size},
    {"flow-cell-height", WindowNumber::Size},
    {"font-size", WindowNumber::Size},
    {"palette-padding", WindowNumber::Size},
    {"tab-height", WindowNumber::Size},
    {"grid-col", WindowNumber::Cell},
    {"grid-row", WindowNumber::Cell},
    {"grid-span-col", WindowNumber::Size},
    {"grid-span-row", WindowNumber::Size},
    {"min-swatch-width", WindowNumber::Size},
    {"default-flyout-size", WindowNumber::Size},
    {"corner-radius", WindowNumber::Size},
    {"grip-width", WindowNumber::Size},
    {"stroke-width", WindowNumber::Size},
    {"x-padding", WindowNumber::Size},
    {"y-padding", WindowNumber::Size},
    {"border-thickness", WindowNumber::Size},
    {"selected-item-thickness", WindowNumber::Size},
    {"active-stroke-width", WindowNumber::Size},
    {"inactive-stroke-width", WindowNumber::Size},
    {"alpha-width", WindowNumber::Size},
    {"angle-width", WindowNumber::Size},
    {"border", WindowNumber::Size},
    {"thickness", WindowNumber::Size},
    {"pen-width", WindowNumber::Size},
    {"target-radius", WindowNumber::Size},
};

/// Elements that are windows of their own, whose place on the screens the layout bounds.
constexpr std::array<std::string_view, 3> kWindows{"palette", "temporal-palette", "dialog"};

} // namespace

WindowNumber windowNumberOf(const std::string& element, const std::string& key)
{
    const auto* found = std::ranges::find(kWindowNumbers, key, &Known::key);
    if (found == std::end(kWindowNumbers))
        return WindowNumber::None;
    if ((key == "x" || key == "y") && std::ranges::find(kWindows, element) != kWindows.end())
        return WindowNumber::None;
    return found->number;
}

std::string refusalInAWindow(WindowNumber number, const std::vector<double>& parts)
{
    for (const double part : parts) {
        if ((number == WindowNumber::Place || number == WindowNumber::Cell) && part == Utility::kNotSet)
            continue;
        if (number == WindowNumber::Cell && part < -1)
            return "it is below -1, and columns and rows count from 0, where -1 places no cell";
        if (number == WindowNumber::Cell && part > kLongestPart)
            return "it lies beyond the " + std::to_string(kLongestPart) + " columns or rows that a grid can have";
        if (number == WindowNumber::Size && part < 0)
            return "it is below zero, which no size can be";
        if (part > kLongestPart || part < -kLongestPart)
            return "it lies beyond the " + std::to_string(kLongestPart) + " points that a part of a window can be";
    }
    return {};
}

} // namespace Tavon::Ardenix::Framework
