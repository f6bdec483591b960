// Knows which tracking areas the pointer is in, and tells their owners when that changes. The application owns it.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

class PointerTracker {
public:
    /// The pointer is at the event's location in `window`, or in no window at all.
    void update(Window* window, const Event& event);

private:
    struct Visit {
        std::weak_ptr<View> view;
        std::shared_ptr<TrackingArea> area;

        bool continuesIn(const Visit& other) const;
        void tell(TrackingArea::Option option, void (Responder::*handler)(const Event&), const Event& event) const;
    };

    static void collect(const std::shared_ptr<View>& view, Point pointInSuperview, std::vector<Visit>& visits);

    std::vector<Visit> mVisits;
};

} // namespace Tavon::Ardenix::Platform
