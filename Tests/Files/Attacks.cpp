// What a hostile or unlucky user's folder does to a file.
#include "Tests/Files/Battery.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <ranges>
#include <stdexcept>
#include <sys/resource.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

namespace fs = std::filesystem;

/// No file may grow past a few bytes while it lives: the kernel fails the write, as a full disk does.
class RoomForAFewBytes {
public:
    RoomForAFewBytes()
    {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        mUsualHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{16, mUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~RoomForAFewBytes()
    {
        setrlimit(RLIMIT_FSIZE, &mUsual);
        std::signal(SIGXFSZ, mUsualHandler);
    }
    RoomForAFewBytes(const RoomForAFewBytes&) = delete;
    RoomForAFewBytes& operator=(const RoomForAFewBytes&) = delete;

private:
    rlimit mUsual{};
    void (*mUsualHandler)(int) = nullptr;
};

const std::vector<Attack>& attacks()
{
    static const std::vector<Attack> all{
        {.name = "none",
            .userFolder = {},
            .plant = {},
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "full disk",
            .userFolder = {},
            .plant = {},
            .whileSaving = [](Run&, const Kind&) -> std::shared_ptr<void> {
                return std::make_shared<RoomForAFewBytes>();
            },
            .saveGoesThrough = false,
            .nothingSaved = false},
    };
    return all;
}

} // namespace

const Attack& attack(const std::string& name)
{
    const auto found = std::ranges::find(attacks(), name, &Attack::name);
    if (found == attacks().end())
        throw std::invalid_argument("No attack is called " + name);
    return *found;
}

} // namespace Tavon::Ardenix::Testing::Battery
