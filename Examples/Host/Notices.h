#pragma once

#include "Vantakit/Public/NonCopyable.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Example {

/// Tells an observer of the calls that a real application would act on, and this host has nothing to do about.
class Notices : private Utility::_NonCopyable {
public:
    /// Receives each call as text, such as "layoutChanged(true)" or "itemDroppedOutside(oil, 10, 20)".
    std::function<void(const std::string& notice)> onNotice;

protected:
    void notice(std::string_view operation, std::initializer_list<std::string> arguments = {}) const;
};

} // namespace Tavon::Ardenix::Example
