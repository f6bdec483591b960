#include "DataBinding/Client/BrushTrackingPoint.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Host/GradientStops.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Example {

namespace {

using DataBinding::IEventArguments;
using DataBinding::IEventSender;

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

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    prepareCurve(host);
    gallery.keep<Example::GradientStops>(host, "gradient-map", "gradient-messages", 256);
    host.addSource("pen-scale", 0.9f);
    host.addSource("pen-power", 0.7f);

    auto& scene = gallery.keep<Utility::ImageBuffer>();
    scene.makeSolidPicture(320, 220, 0xFFB09070);
    host.addSource("lighting-image", &scene);
    host.addSource("lights", "0.3;0.3;1;1;0;0;0.5;1;16772744;1;|0.7;0.7;1;0;-1;0;0.5;1;16777215;2;|");

    auto& dab = gallery.keep<Utility::ImageBuffer>();
    dab.makeSolidPicture(128, 128, 0x402060C0);
    auto& dabSource = host.addSource<Utility::ImageBuffer*>("dab", nullptr);
    host.addResponder("load-dab", [&] { dabSource = &dab; });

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
