// While one lives, a container that a child asks to lay it out again, because the child was shown, hidden or given a
// width, is noted instead, and flows once when the last one ends. A file that builds a palette of many swatches, each
// of which is shown as it is built, then lays the palette out once and not once for each swatch.
#pragma once

#include "Platform/Foundation/Liveness.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Tavon::Ardenix::Framework {

class IFrameworkObject;

class FlowsHeld {
public:
    FlowsHeld();
    ~FlowsHeld();
    FlowsHeld(const FlowsHeld&) = delete;
    FlowsHeld& operator=(const FlowsHeld&) = delete;

    /// Flows the container now, or when the last hold ends. Each container noted flows once, however often it was asked
    /// to; one that goes before then does not.
    static void flow(IFrameworkObject& container);

private:
    struct Waiting {
        IFrameworkObject* container;
        Platform::Liveness::Token alive;
    };

    static void settle();

    static inline int sDepth = 0;
    /// In the order of the first wish, so that containers flow in the order that they asked.
    static inline std::vector<Waiting> sWaiting;
    /// Where each container stands in `sWaiting`.
    static inline std::unordered_map<const IFrameworkObject*, std::size_t> sPlaces;
};

} // namespace Tavon::Ardenix::Framework
