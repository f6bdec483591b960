// A program that saves one file and is killed by the system in the middle of writing it, as a save is when the power
// or the user ends the program: what it leaves is what a killed save leaves. It takes the path of the file.
#include "Platform/Foundation/File.h"

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // The system ends a program that writes past this size, and no core dump is written on the way.
    constexpr rlim_t kRoom = 16;
    const rlimit noCore{0, 0};
    const rlimit room{kRoom, kRoom};
    if (std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR || ::setrlimit(RLIMIT_CORE, &noCore) != 0
        || ::setrlimit(RLIMIT_FSIZE, &room) != 0)
        return 3;
    static_cast<void>(Tavon::Ardenix::Platform::saveFile(argv[1], "What a save that is killed has begun to write.\n"));
    // The save went through, or failed before it wrote.
    return 1;
}
