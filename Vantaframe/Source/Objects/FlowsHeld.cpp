#include "Vantaframe/Source/Objects/FlowsHeld.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/Objects/Object.h"

#include <string>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

/// A flow that asks for itself again, one round after the other, would never settle: past so many rounds what still
/// waits is dropped. A flow of containers nested as deeply as a file may nest them settles well before.
constexpr int kMostRounds = 4096;

} // namespace

FlowsHeld::FlowsHeld()
{
    ++sDepth;
}

FlowsHeld::~FlowsHeld()
{
    if (sDepth == 1)
        settle();
    --sDepth;
}

void FlowsHeld::flow(IFrameworkObject& container)
{
    Object* object = container.asObject();
    if (sDepth == 0 || !object) {
        const FlowsHeld held;
        container.flow();
        return;
    }
    const auto [place, isNew] = sPlaces.try_emplace(&container, sWaiting.size());
    if (isNew) {
        sWaiting.push_back({&container, object->livenessToken()});
        return;
    }
    // A container that went may have left its address to a new one.
    if (Waiting& waiting = sWaiting[place->second]; !waiting.alive)
        waiting.alive = object->livenessToken();
}

/// Each round flows what the one before asked for, while the flows still wait.
void FlowsHeld::settle()
{
    for (int round = 0; round < kMostRounds && !sWaiting.empty(); ++round) {
        const std::vector<Waiting> waiting = std::exchange(sWaiting, {});
        sPlaces.clear();
        for (const Waiting& container : waiting) {
            if (container.alive)
                container.container->flow();
        }
    }
    if (!sWaiting.empty()) {
        const std::string file = ObjectBuilder::readingFile();
        Platform::log((file.empty() ? std::string("The layout") : "The layout of \"" + file + '"')
            + " did not settle: after " + std::to_string(kMostRounds)
            + " rounds of flows, each asked for by the round before, the flows of " + std::to_string(sWaiting.size())
            + " containers still waited, and are left out.");
    }
    sWaiting.clear();
    sPlaces.clear();
}

} // namespace Tavon::Ardenix::Framework
