// The numbers of a user's theme or UI file that size or place part of a window, and the room that they are given there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework {

/// What an attribute of an element is to a window: nothing, a place (of any sign, as an indent or a spacing), a size,
/// which is never below zero, or the column or row of a grid's cell, counted from 0, where -1 places none.
enum class WindowNumber : std::uint8_t { None, Place, Size, Cell };

WindowNumber windowNumberOf(const std::string& element, const std::string& key);

/// Why a number of a window is not taken, by the numbers that its text holds, or empty. A place that is not set holds
/// the least whole number.
std::string refusalInAWindow(WindowNumber number, const std::vector<double>& parts);

} // namespace Tavon::Ardenix::Framework
