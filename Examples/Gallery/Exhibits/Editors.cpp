#include "DataBinding/Client/BrushTrackingPoint.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Host/GradientStops.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_BrushDabPreview.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/PixelBuffer.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Tavon::Ardenix::Example {

namespace {

using DataBinding::IEventArguments;
using DataBinding::IEventSender;

constexpr int BrushDabSize = Framework::BrushDabPreview::BrushDabWidth;

/// Bends the red curve through the pointer.
void prepareCurve(Host& host)
{
    const auto gammaCurve = [](double gamma) {
        std::string text = "0";
        for (int input = 1; input < 256; ++input)
            text += ',' + std::to_string(std::lround(256 * std::pow(input / 256.0, gamma)));
        return text;
    };
    auto& red = host.addSource("curve-red", gammaCurve(0.6));
    host.addResponder("drag-curve", [&red, gammaCurve](const IEventSender*, const IEventArguments* arguments) {
        const auto& point = dynamic_cast<const Framework::MouseEventArguments&>(*arguments);
        if (point.x > 0 && point.x < 256 && point.y > 0 && point.y < 256)
            red = gammaCurve(std::log(1 - point.y / 256.0) / std::log(point.x / 256.0));
    });
}

/// Values are given as 0xAARRGGBB.
void fillPicture(Utility::ImageBuffer& picture, int width, int height,
    const std::function<std::uint32_t(double x, double y)>& colorAt)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(colorAt((x + 0.5) / width, (y + 0.5) / height));
    }
    picture.fromRawPixels(width, height, pixels.data(), 0);
}

std::uint32_t blend(std::uint32_t from, std::uint32_t to, double share)
{
    std::uint32_t mixed = 0xFF000000;
    for (const int shift : {16, 8, 0}) {
        const double a = from >> shift & 0xFF;
        const double b = to >> shift & 0xFF;
        mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * std::clamp(share, 0.0, 1.0))) << shift;
    }
    return mixed;
}

/// A sky over a field, for the lights to fall on.
void paintScene(Utility::ImageBuffer& scene)
{
    fillPicture(scene, 320, 220, [](double x, double y) {
        const double horizon = 0.62 + 0.04 * std::sin(x * 6);
        return y < horizon ? blend(0xFF6A9BD1, 0xFFDCE8F2, y / horizon)
                           : blend(0xFF7C9A4A, 0xFF4B5E2C, (y - horizon) / (1 - horizon));
    });
}

/// A round, soft dab, whose values are 0xTTRRGGBB with the transparency on top.
void paintDab(Utility::ImageBuffer& dab)
{
    constexpr std::uint32_t kInk = 0x2060C0;
    const auto valueAt = [](double x, double y) {
        const double distance = std::hypot(x - 0.5, y - 0.5) / 0.42;
        const double opacity = std::clamp(1 - distance * distance, 0.0, 1.0);
        const auto transparency = static_cast<std::uint32_t>(std::lround(255 * (1 - opacity)));
        // The buffer takes red and blue the other way round.
        return transparency << 24 | (kInk & 0xFF) << 16 | (kInk & 0xFF00) | (kInk >> 16 & 0xFF);
    };
    fillPicture(dab, BrushDabSize, BrushDabSize, valueAt);
}

/// A sheet on which the pointer draws lines, from its press along its drag.
class Sketch {
public:
    explicit Sketch(Host& host)
        : mSource(host.addSource<Utility::ImageBuffer*>("sketch", &mPicture))
    {
        mPicture.makeSolidPicture(kSize, kSize, 0xFFEAF1F4);
        host.addResponder("sketch-press", [this](const IEventSender*, const IEventArguments* arguments) {
            mLast = pointIn(arguments);
            drawTo(mLast);
        });
        host.addResponder("sketch-drag",
            [this](const IEventSender*, const IEventArguments* arguments) { drawTo(pointIn(arguments)); });
    }

private:
    static constexpr int kSize = 112;

    static Platform::Point pointIn(const IEventArguments* arguments)
    {
        const auto& point = dynamic_cast<const Framework::MouseEventArguments&>(*arguments);
        return {static_cast<double>(point.x), static_cast<double>(point.y)};
    }

    void drawTo(Platform::Point point)
    {
        const Platform::Point way = point - mLast;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y))));
        for (int step = 0; step <= steps; ++step)
            dot(mLast + Platform::Point(way.x * step / steps, way.y * step / steps));
        mLast = point;
        mSource.notify(nullptr);
    }

    /// Three pixels square, clipped to the sheet.
    void dot(Platform::Point center)
    {
        const auto x = static_cast<Utility::PixelBuffer::Coordinate>(std::lround(center.x));
        const auto y = static_cast<Utility::PixelBuffer::Coordinate>(std::lround(center.y));
        mPicture.accessPixels().fillRect(x - 1, y - 1, x + 2, y + 2, 0xFF5A3A2A);
    }

    Utility::ImageBuffer mPicture;
    DataBinding::DataSource<Utility::ImageBuffer*>& mSource;
    Platform::Point mLast;
};

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    prepareCurve(host);
    gallery.keep<GradientStops>(host, "gradient-map", "gradient-messages", 256);
    host.addSource("pen-scale", 0.9f);
    host.addSource("pen-power", 0.7f);

    auto& scene = gallery.keep<Utility::ImageBuffer>();
    paintScene(scene);
    host.addSource("lighting-image", &scene);
    host.addSource("lights", "0.3;0.3;1;1;0;0;0.5;1;16772744;1;|0.7;0.7;1;0;-1;0;0.5;1;16777215;2;|");
    host.addSource("light-brightness", 1.0f);
    host.addSource("light-distance", 1.0f);
    host.addSource("light-elevation", 0.5f);
    host.addSource("light-spreads", 0.5f);
    host.addSource("light-color", 0xFFE9A8U);

    auto& dab = gallery.keep<Utility::ImageBuffer>();
    paintDab(dab);
    auto& dabSource = host.addSource<Utility::ImageBuffer*>("dab", nullptr);
    // Every new preview asks, a layout switch's too, and each one is drawn only from a notice.
    host.addResponder("load-dab", [&] {
        dabSource.getValueDirect() = &dab;
        dabSource.notify(nullptr);
    });

    gallery.keep<Sketch>(host);

    auto& dots = host.addSource("tracker-dots", DataBinding::BrushTrackingPoint());
    gallery.keep<Platform::Handle>(
        Platform::Application::shared().addRawPointerHandler([&dots](const Platform::Event& event) {
            const auto [x, y] =
                translatedPointRelativeToPrimaryScreenWithX(event.locationOnScreen.x, event.locationOnScreen.y);
            dots = DataBinding::BrushTrackingPoint{x, y, 1 + 3 * event.pressure, 0x2060C0};
        }));
}

const Exhibit sExhibit{"Editors", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
