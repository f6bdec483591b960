// What the fuzzer feeds the framework, one kind of input at a time. The fuzzer and the replay of kept inputs share it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Example {
class Gallery;
}

namespace Tavon::Ardenix::Testing::Fuzz {

struct Kind {
    /// The name of the kind, and of the folder of its kept inputs.
    std::string_view name;
    /// Where its first seeds are among the gallery's resources, a file or a folder, besides the folder of small texts
    /// that bears its name. Empty for a kind whose seeds are all small texts.
    std::string_view seeds;
    /// Reads the input as a user's file or a host's write would bring it.
    void (*feed)(Example::Gallery& gallery, std::string_view input);
};

std::span<const Kind> kinds();

/// Null for a name that is no kind.
const Kind* findKind(std::string_view name);

} // namespace Tavon::Ardenix::Testing::Fuzz
