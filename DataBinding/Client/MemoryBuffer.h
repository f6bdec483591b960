#pragma once

#include <cstddef>
#include <cstdint>

namespace Tavon::Ardenix::DataBinding {

/// The bytes of an encoded image, borrowed from whoever filled it in.
struct MemoryBuffer {
    const std::uint8_t* data = nullptr;
    std::size_t length = 0;

    bool empty() const { return !data || length == 0; }
};

} // namespace Tavon::Ardenix::DataBinding
