// What the example host keeps of the calls that tests look back on. Only the latest are kept, so that a host which runs
// for hours, such as the gallery, does not grow with every frame it draws, stroke it paints or command it runs.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Example {

template <class Call>
class RecentCalls {
public:
    static constexpr std::size_t kKept = 1000;

    void add(Call call)
    {
        if (mCalls.size() == kKept)
            mCalls.erase(mCalls.begin());
        mCalls.push_back(std::move(call));
    }

    /// The oldest first.
    const std::vector<Call>& calls() const { return mCalls; }

private:
    std::vector<Call> mCalls;
};

} // namespace Tavon::Ardenix::Example
