#pragma once

namespace Tavon::Ardenix::Utility {

/// A private base for classes that can be neither copied nor assigned.
class _NonCopyable {
public:
    _NonCopyable(const _NonCopyable&) = delete;
    _NonCopyable& operator=(const _NonCopyable&) = delete;

protected:
    _NonCopyable() = default;
    ~_NonCopyable() = default;
};

} // namespace Tavon::Ardenix::Utility
