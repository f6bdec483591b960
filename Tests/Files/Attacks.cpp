// What a hostile or unlucky user's folder does to a file.
#include "Tests/Files/Battery.h"

#include "Platform/Foundation/File.h"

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

/// Puts the text in the kind's place.
void plant(Run& run, const Kind& kind, const std::string& text)
{
    const fs::path path = run.user(kind.file);
    fs::create_directories(path.parent_path());
    if (!Platform::replaceFile(path.string(), text))
        throw std::runtime_error("Cannot plant " + path.string());
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    all.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

/// An attack that only puts a file in the kind's place.
Attack planting(std::string name, std::function<std::string()> text)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant = [text = std::move(text)](Run& run, const Kind& kind) { plant(run, kind, text()); },
        .whileSaving = {},
        .saveGoesThrough = true,
        .nothingSaved = false};
}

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
        // What no reader of XML may take, whatever the kind.
        planting("deep", [] { return "<x>" + repeated("<a>", 5000) + repeated("</a>", 5000) + "</x>"; }),
        planting("wide", [] { return "<x>" + repeated("<a/>", 250'000) + "</x>"; }),
        planting("huge count",
            [] {
                return "<x>" + repeated(R"(<a a="" b="" c="" d="" e="" f="" g="" h="" i="" j=""/>)", 100'001) + "</x>";
            }),
        planting("long token", [] { return R"(<x v=")" + std::string((1 << 20) + 1, 'v') + R"("/>)"; }),
        planting("huge size", [] { return "<x>" + std::string(32 << 20, ' ') + "</x>"; }),
        // Of layouts.
        planting("many groups",
            [] {
                std::string groups;
                for (int group = 0; group < 2501; ++group)
                    groups += "<tab-group><panel tag=\"layers-" + std::to_string(group)
                        + R"(" path="Panels/Layers.xml" visible="false"/></tab-group>)";
                return R"(<ardenix-ui><layout version="13.0.0.0"/><dock dock-position="right">)" + groups
                    + "</dock></ardenix-ui>";
            }),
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
