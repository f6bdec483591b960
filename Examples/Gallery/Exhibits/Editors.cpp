#include "DataBinding/Client/BrushTrackingPoint.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Host/CheckedSource.h"
#include "Examples/Host/GradientStops.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_BrushDabPreview.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/PixelBuffer.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace Tavon::Ardenix::Example {

namespace {

using DataBinding::IEventArguments;
using DataBinding::IEventSender;

constexpr int BrushDabSize = Framework::BrushDabPreview::BrushDabWidth;

/// A tone curve through five points at the inputs 0, 64, 128, 192 and 256, as the editor marks them. A press picks
/// the point nearest the pointer, and a drag moves that one up and down; the curve runs smoothly through all five. The
/// points are kept in the settings.
class ToneCurve {
public:
    explicit ToneCurve(Host& host)
        : mPoints(host.addCheckedSource("curve-red-points", pointsText(), refusalOf))
        , mText(host.addSource("curve-red", std::string()))
    {
        std::ranges::copy(*wholeNumbersIn(mPoints.getValue()), mOutputs.begin());
        mText = curveText();
        host.addResponder("pick-curve", [this](const IEventSender*, const IEventArguments* arguments) {
            const int x = pointIn(arguments).x;
            mGrabbed = std::clamp((x + kSpacing / 2) / kSpacing, 0, kPoints - 1);
        });
        host.addResponder("drag-curve", [this](const IEventSender*, const IEventArguments* arguments) {
            const Framework::MouseEventArguments point = pointIn(arguments);
            if (point.x == kReleased && point.y == kReleased) {
                mGrabbed.reset();
            } else if (mGrabbed) {
                mOutputs[static_cast<std::size_t>(*mGrabbed)] = kTop - std::clamp(point.y, 0, kTop);
                mText = curveText();
                mPoints = pointsText();
            }
        });
    }

private:
    static constexpr int kPoints = 5;
    static constexpr int kSpacing = 64;
    static constexpr int kTop = 256;
    /// What the editor reports when the mouse goes up.
    static constexpr int kReleased = -1000;

    static Framework::MouseEventArguments pointIn(const IEventArguments* arguments)
    {
        return dynamic_cast<const Framework::MouseEventArguments&>(*arguments);
    }

    static const char* refusalOf(const std::string& points)
    {
        const auto outputs = wholeNumbersIn(points);
        const bool isSound = outputs && outputs->size() == kPoints
            && std::ranges::all_of(*outputs, [](long long output) { return output >= 0 && output <= kTop; });
        return isSound ? nullptr : "is not five whole numbers from 0 to 256";
    }

    /// The outputs of the five points, as "0;80;150;208;256".
    std::string pointsText() const
    {
        std::string text;
        for (const int output : mOutputs)
            text += (text.empty() ? "" : ";") + std::to_string(output);
        return text;
    }

    /// One output for each input from 0 to 255, on a curve that overshoots none of the points.
    std::string curveText() const
    {
        std::array<double, kPoints> slopes{};
        std::array<double, kPoints - 1> secants{};
        for (std::size_t i = 0; i + 1 < kPoints; ++i)
            secants[i] = (mOutputs[i + 1] - mOutputs[i]) / double(kSpacing);
        slopes.front() = secants.front();
        slopes.back() = secants.back();
        for (std::size_t i = 1; i + 1 < kPoints; ++i)
            slopes[i] = secants[i - 1] * secants[i] <= 0 ? 0 : (secants[i - 1] + secants[i]) / 2;
        for (std::size_t i = 0; i + 1 < kPoints; ++i) {
            if (secants[i] == 0) {
                slopes[i] = slopes[i + 1] = 0;
            } else if (const double a = slopes[i] / secants[i], b = slopes[i + 1] / secants[i]; a * a + b * b > 9) {
                const double shrink = 3 / std::sqrt(a * a + b * b);
                slopes[i] = shrink * a * secants[i];
                slopes[i + 1] = shrink * b * secants[i];
            }
        }

        std::string text;
        for (int input = 0; input < kTop; ++input) {
            const auto i = static_cast<std::size_t>(input / kSpacing);
            const double t = (input - double(i) * kSpacing) / kSpacing;
            const double value = (2 * t * t * t - 3 * t * t + 1) * mOutputs[i]
                + (t * t * t - 2 * t * t + t) * kSpacing * slopes[i] + (-2 * t * t * t + 3 * t * t) * mOutputs[i + 1]
                + (t * t * t - t * t) * kSpacing * slopes[i + 1];
            text += (input ? "," : "") + std::to_string(std::lround(std::clamp(value, 0.0, double(kTop))));
        }
        return text;
    }

    /// A gentle lift of the middle tones to begin with.
    std::array<int, kPoints> mOutputs{0, 80, 150, 208, 256};
    std::optional<int> mGrabbed;
    DataBinding::DataSource<std::string>& mPoints;
    DataBinding::DataSource<std::string>& mText;
};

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

/// Measures nothing: it sends the brush tracker a dot wherever the pointer goes, as big as the pen presses, and while
/// a button is held dots all the way from the last one, so that a quick stroke shows no gaps.
class Tracker {
public:
    explicit Tracker(Host& host)
        : mDots(host.addSource("tracker-dots", DataBinding::BrushTrackingPoint()))
        , mHandler(Platform::Application::shared().addRawPointerHandler(
              [this](const Platform::Event& event) { follow(event); }))
    {
    }

private:
    void follow(const Platform::Event& event)
    {
        const auto [x, y] =
            translatedPointRelativeToPrimaryScreenWithX(event.locationOnScreen.x, event.locationOnScreen.y);
        const double radius = 1 + 3 * event.pressure;
        const bool continues = event.type == Platform::EventType::LeftMouseDragged && mLast;
        const Platform::Point from = continues ? *mLast : Platform::Point(x, y);
        const Platform::Point way = Platform::Point(x, y) - from;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / radius)));
        for (int step = continues ? 1 : steps; step <= steps; ++step) {
            mDots = DataBinding::BrushTrackingPoint{
                from.x + way.x * step / steps, from.y + way.y * step / steps, radius, 0x2060C0};
        }
        mLast = Platform::Point(x, y);
    }

    DataBinding::DataSource<DataBinding::BrushTrackingPoint>& mDots;
    std::optional<Platform::Point> mLast;
    Platform::Handle mHandler;
};

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    gallery.keep<ToneCurve>(host);
    gallery.keep<GradientStops>(host, "gradient-map", "gradient-messages", 256, "gradient-map-stops");
    host.addSource("pen-scale", 0.9f, true);
    host.addSource("pen-power", 0.7f, true);

    auto& scene = gallery.keep<Utility::ImageBuffer>();
    paintScene(scene);
    host.addSource("lighting-image", &scene);
    host.addSource("lights", "0.3;0.3;1;1;0;0;0.5;1;16772744;1;|0.7;0.7;1;0;-1;0;0.5;1;16777215;2;|", true);
    // The sliders show the selected light, which the kept lights give back.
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

    gallery.keep<Tracker>(host);
}

const Exhibit sExhibit{"Editors", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
