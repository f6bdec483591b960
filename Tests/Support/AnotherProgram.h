#pragma once

#include <string>
#include <sys/types.h>

namespace Tavon::Ardenix::Testing {

/// Another program that uses a user's folder, as a second gallery would: it holds the folder's claim from another
/// process until the object is destroyed.
class AnotherProgram {
public:
    explicit AnotherProgram(const std::string& folder);
    ~AnotherProgram();
    AnotherProgram(const AnotherProgram&) = delete;
    AnotherProgram& operator=(const AnotherProgram&) = delete;

private:
    pid_t mProcess = -1;
};

} // namespace Tavon::Ardenix::Testing
