// The process-wide owner of the layout. It lives until the process ends.
#pragma once

namespace Tavon::Ardenix::Framework {

class LayoutManager {
public:
    static LayoutManager* instance();

    /// While flow is switched off, no object lays its children out.
    bool isFlowEnabled() const { return mFlowEnabled; }
    void setFlowEnabled(bool enabled) { mFlowEnabled = enabled; }

private:
    LayoutManager() = default;

    bool mFlowEnabled = true;
};

} // namespace Tavon::Ardenix::Framework
