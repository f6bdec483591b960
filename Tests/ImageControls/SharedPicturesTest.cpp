// Controls that show one file share its pixels, and what they make of them, and look as though each had made its own.
#include "Platform/Views/Screen.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_StaticImage.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::ImageButton;
using Framework::StaticImage;

constexpr int kSide = 24;
constexpr int kCopies = 12;

/// Every pixel differs, and so does its alpha, so that a tint, a merge or a fill that went wrong shows.
std::vector<std::uint32_t> patternPixels()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t alpha = x < 4 || y < 4 ? 0 : 40 + 8 * x;
            pixels.push_back(alpha << 24 | (10 * x) << 16 | (10 * y) << 8 | (240 - 5 * x - 4 * y));
        }
    }
    return pixels;
}

/// Opaque blue round a clear middle, which a hover fills.
std::vector<std::uint32_t> framePixels()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            pixels.push_back(std::min({x, y, kSide - 1 - x, kSide - 1 - y}) < 3 ? 0xFF2040C0 : 0);
    }
    return pixels;
}

std::string png(const std::vector<std::uint32_t>& pixels)
{
    const auto bytes = Platform::Image::fromPixels(pixels.data(), kSide, kSide, kSide * 4, Platform::PixelFormat::BGRA)
                           .encode(Platform::ImageFileType::PNG);
    return {bytes.begin(), bytes.end()};
}

class SharedPicturesTest : public FrameworkTest {
protected:
    SharedPicturesTest()
    {
        uiFiles.write("Images/Pattern.png", png(patternPixels()));
        uiFiles.write("Images/Frame.png", png(framePixels()));
        own.fromRawPixels(kSide, kSide, patternPixels().data(), 0);
    }

    /// What the control shows, at the screen's pixels a point.
    std::vector<Platform::Color> pixelsOf(Framework::IFrameworkObject& control)
    {
        const double scale = Platform::Screen::mainScreen()->backingScaleFactor;
        std::vector<Platform::Color> pixels;
        for (int row = 0; row < kSide * scale; ++row) {
            for (int column = 0; column < kSide * scale; ++column)
                pixels.push_back(user.pixel(Spot(control, {(column + 0.5) / scale, (row + 0.5) / scale})));
        }
        return pixels;
    }

    /// A picture that comes from no file, as a host may give one.
    Utility::ImageBuffer own;
};

TEST_F(SharedPicturesTest, ControlsOfOneFileShareItsPixelsAndLookAsThoughEachMadeItsOwn)
{
    const std::string size = R"(width="24" height="24")";
    const std::string row = R"(<container width="400" height="30" flow="left-to-right">)";
    std::string images = row;
    std::string buttons = row;
    for (int copy = 0; copy <= kCopies; ++copy) {
        const std::string index = std::to_string(copy);
        const std::string src = copy < kCopies ? R"(src="Pattern.png" )" : "";
        images += "<static-image id=\"s" + index + "\" " + src + size + "/>";
        buttons += "<image-button id=\"b" + index + "\" " + src + R"(border-src="Frame.png" onClick="x" )" + size
            + R"( selected-background-color="4278255360"/>)";
    }
    const std::string markup = R"(<container width="400" height="60" flow="top-to-bottom">)" + images + "</container>"
        + buttons + "</container>";
    auto& ui = show(markup + "</container>");
    // The last of each gets pixels of its own, which come from no file.
    ui.get<StaticImage>("s12").setImage(&own);
    ui.get<ImageButton>("b12").setRawImage(&own);
    ASSERT_NE(ui.get<StaticImage>("s12").getImage(), nullptr);

    const auto shownBy = [&](const std::string& id) {
        if (id.starts_with('s'))
            return ui.get<StaticImage>(id).getImage()->getPixels();
        return ui.get<ImageButton>(id).currentPicture()->getPixels();
    };
    const auto eachLooksAsTheOwn = [&](const std::string& kind, const std::function<void(const std::string&)>& put) {
        const std::string ownId = kind + std::to_string(kCopies);
        put(ownId);
        const std::vector<Platform::Color> ownPixels = pixelsOf(ui[ownId]);
        const std::uint32_t* ownShown = shownBy(ownId);
        const std::uint32_t* firstShown = nullptr;
        for (int copy = 0; copy < kCopies; ++copy) {
            const std::string id = kind + std::to_string(copy);
            put(id);
            EXPECT_EQ(pixelsOf(ui[id]), ownPixels) << id;
            const std::uint32_t* shown = shownBy(id);
            EXPECT_EQ(shown, firstShown ? firstShown : (firstShown = shown)) << id;
            EXPECT_NE(shown, ownShown) << id;
        }
    };

    SCOPED_TRACE("shown as loaded");
    eachLooksAsTheOwn("s", [](const std::string&) {});
    eachLooksAsTheOwn("b", [](const std::string&) {});
    // The static images and the buttons tint the file alike, with no colour.
    EXPECT_EQ(shownBy("s0"), shownBy("b0"));

    SCOPED_TRACE("hovered, with the frame filled");
    eachLooksAsTheOwn("b", [&](const std::string& id) { user.hover(Spot(ui[id], {12, 12})); });
    SCOPED_TRACE("disabled");
    eachLooksAsTheOwn("b", [&](const std::string& id) { ui[id].disable(); });
}

} // namespace
} // namespace Tavon::Ardenix::Testing
