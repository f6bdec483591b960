// What the fuzzer feeds the framework, one kind of input at a time. The fuzzer and the replay of kept inputs share it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    /// Reads the input as a user's file or a host's write would bring it. False when the framework refused it whole.
    bool (*feed)(Example::Gallery& gallery, std::string_view input);
};

std::span<const Kind> kinds();

/// Null for a name that is no kind.
const Kind* findKind(std::string_view name);

/// An input is one file, or a small tree of them: after the first, each file begins with a line "--- " and its name,
/// relative to the first one's folder, such as "--- Parts/Row.xml". Includes and externs reach each other so.
struct InputFile {
    std::string name;
    std::string_view contents;
};
std::vector<InputFile> filesOf(std::string_view input);

/// Feeds the input to its kind; `takeLog` answers the lines logged since it was last called. Empty when all went as it
/// should, else what did not: a refused input is to be told by exactly one line that names one of its files, besides
/// the lines for includes that were passed over.
std::string feedAndCheck(const Kind& kind, Example::Gallery& gallery, std::string_view input,
    const std::function<std::vector<std::string>()>& takeLog);

} // namespace Tavon::Ardenix::Testing::Fuzz
