#include "DataBinding/Client/BrushTrackingPoint.h"
#include "Examples/Gallery/Exhibit.h"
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

/// A ramp from black to white, whose grey stop can be dragged, added and deleted.
class GradientHost : public DataBinding::IDataListener {
public:
    explicit GradientHost(Host& host)
        : mMap(host.addSource("gradient-map", ""))
    {
        listenTo(&host.addSource("gradient-messages", ""), true);
    }

    void onSourceChanged(const DataBinding::IDataSource* source) override
    {
        const auto words =
            Platform::String(DataBinding::typedSource<std::string>(source)->getValue()).replacing("|", ";").split(";");
        if (words.size() > 3 && (words[1] == "move-slider" || words[1] == "add-slider")) {
            mMiddle = std::clamp(words[words[1] == "add-slider" ? 2 : 3].intValue(), 1, 254);
            mHasMiddle = true;
        } else if (words.size() > 1 && words[1] == "delete-button") {
            mMiddle = 128;
            mHasMiddle = false;
        }

        std::string strip;
        for (int x = 0; x < 256; ++x)
            strip += std::to_string(
                         0x010101 * (x < mMiddle ? 128 * x / mMiddle : 128 + 127 * (x - mMiddle) / (255 - mMiddle)))
                + ';';
        mMap = strip
            + (mHasMiddle ? "|0;" + std::to_string(mMiddle) + ";255;|0;8421504;16777215;|1|-1"
                          : "|0;255;|0;16777215;|-1|-1");
    }

private:
    DataBinding::DataSource<std::string>& mMap;
    int mMiddle = 128;
    bool mHasMiddle = true;
};

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    prepareCurve(host);
    gallery.keep<GradientHost>(host);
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
