#pragma once

#include "Platform/Foundation/Handle.h"

#include <list>
#include <memory>

namespace Tavon::Ardenix::Platform {

/// Stand-ins for something process-wide. The latest counts, and their handles may end in any order.
template <typename T>
class ReplacementStack {
public:
    Handle push(T replacement)
    {
        const auto position = mReplacements->insert(mReplacements->end(), std::move(replacement));
        return Handle([replacements = mReplacements, position] { replacements->erase(position); });
    }

    /// Null if there is none.
    const T* top() const { return mReplacements->empty() ? nullptr : &mReplacements->back(); }

private:
    std::shared_ptr<std::list<T>> mReplacements = std::make_shared<std::list<T>>();
};

} // namespace Tavon::Ardenix::Platform
