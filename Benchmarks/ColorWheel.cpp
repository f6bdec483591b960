// Drags on a colour wheel of 300 by 300 points, one step a frame. A step in the triangle changes saturation and
// brightness, which are drawn from the cached pictures; a step on the ring changes the hue, which rebuilds the picture
// of the triangle and nothing else. Each figure comes with the pictures rebuilt a frame.

#include "Benchmarks/Stage.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelView.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace Tavon::Ardenix::Benchmarks {

namespace {

constexpr int kSize = 300;
constexpr int kSteps = 64;

class Wheel {
public:
    Wheel()
        : mWindow(Stage::show(mStage.writeUI(R"(<colorwheel id="wheel" data-source="hsl" width="value:300;" height=)"
                                             R"("value:300;"/>)")))
        , mView(dynamic_cast<TAColorWheelView&>(
              *dynamic_cast<Framework::Cocoa::ICocoaObject*>(mWindow->findById("wheel"))->view()))
    {
    }

    TAColorWheelView& view() { return mView; }

    void send(Platform::EventType type, Platform::Point pointInView)
    {
        Platform::Event event;
        event.type = type;
        event.window = std::static_pointer_cast<Platform::Window>(mView.window()->shared_from_this());
        event.locationInWindow = mView.convertPointToView(pointInView, nullptr);
        event.clickCount = 1;
        event.pressure = 1;
        Platform::Application::shared().sendEvent(event);
    }

private:
    Stage mStage;
    DataBinding::TypedDataSource<unsigned int>& mColor = mStage.host().addSource<unsigned int>("hsl", 0x55FF8000);
    std::unique_ptr<Example::PlainWindow> mWindow;
    TAColorWheelView& mView;
};

/// Presses at the first point, drags through the others a frame each, and counts the pictures that were rebuilt.
void drag(benchmark::State& state, const std::function<Platform::Point(int)>& pointAt)
{
    Wheel wheel;
    auto& view = wheel.view();
    wheel.send(Platform::EventType::LeftMouseDown, pointAt(0));
    Stage::drawFrame();

    int step = 0;
    double ringImages = 0;
    double triangleImages = 0;
    for (auto _ : state) {
        const Platform::Image ring = view.ringImage();
        const Platform::Image triangle = view.triangleImage();
        wheel.send(Platform::EventType::LeftMouseDragged, pointAt(++step % kSteps));
        Stage::drawFrame();
        ringImages += view.ringImage() != ring;
        triangleImages += view.triangleImage() != triangle;
    }
    wheel.send(Platform::EventType::LeftMouseUp, pointAt(step % kSteps));
    state.counters["ring-images"] = ringImages / static_cast<double>(state.iterations());
    state.counters["triangle-images"] = triangleImages / static_cast<double>(state.iterations());
}

/// Round the middle of the ring.
void ringDrag(benchmark::State& state)
{
    drag(state, [](int step) {
        const double angle = 2 * std::numbers::pi * step / kSteps;
        return Platform::Point(kSize / 2.0 + 130 * std::cos(angle), kSize / 2.0 + 130 * std::sin(angle));
    });
}

/// To and fro between the edge of white and black and the pure hue, through the middle of the triangle.
void triangleDrag(benchmark::State& state)
{
    drag(state, [](int step) {
        const double along = std::abs(step - kSteps / 2.0) / (kSteps / 2.0);
        return Platform::Point(100 + 160 * along, kSize / 2.0);
    });
}

BENCHMARK(ringDrag)->Name("wheel/ring-drag");
BENCHMARK(triangleDrag)->Name("wheel/triangle-drag");

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
