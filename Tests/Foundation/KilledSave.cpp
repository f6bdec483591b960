// A program that saves one file and is killed by the system in the middle, as a save is when the power or the user
// ends the program: what it leaves is what a killed save leaves. It takes the path of the file and where the save is
// killed: "writing" as it writes the file, "naming" as it first gives a file a name or renames one, "replacing" as it
// renames its new file over the old one.
#include "Platform/Foundation/File.h"

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <vector>

namespace {

/// Has the system end the program at the first of these calls.
bool killAtCalls(const std::vector<int>& calls)
{
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const int call : calls) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

/// The system ends a program that writes past this size.
bool killWhenWriting()
{
    constexpr rlim_t kRoom = 16;
    const rlimit room{kRoom, kRoom};
    return std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &room) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string_view when = argv[2];
    // No core dump is written on the way.
    const rlimit noCore{0, 0};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0)
        return 3;
    const bool isSet = when == "writing" ? killWhenWriting()
        : when == "naming"               ? killAtCalls({SYS_link, SYS_linkat, SYS_rename, SYS_renameat, SYS_renameat2})
        : when == "replacing"            ? killAtCalls({SYS_rename, SYS_renameat})
                                         : false;
    if (!isSet)
        return 3;
    static_cast<void>(Tavon::Ardenix::Platform::saveFile(argv[1], "What a save that is killed has begun to write.\n"));
    // The save went through, or failed before it got there.
    return 1;
}
