// Arithmetic on lengths that may be unset. The marker is the smallest int, so it must never take part in a sum.

#pragma once

#include "Vantakit/Public/Units.h"

namespace Tavon::Ardenix::Framework {

constexpr bool isSet(int length)
{
    return length != Utility::kNotSet;
}

constexpr int orZero(int length)
{
    return isSet(length) ? length : 0;
}

/// `length` grown by `amount`. An unset length stays unset.
constexpr int grownBy(int length, int amount)
{
    return isSet(length) ? length + amount : length;
}

/// How far in a `length` begins that is centred in `room`. Either counts as 0 when unset.
constexpr int centeringOffset(int room, int length)
{
    return (orZero(room) - orZero(length)) / 2;
}

} // namespace Tavon::Ardenix::Framework
