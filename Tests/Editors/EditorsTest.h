#pragma once

#include "DataBinding/Client/IDataListener.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <cmath>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

using Texts = std::vector<std::string>;

/// Every text that a source takes, repeats included.
struct TextRecorder : DataBinding::IDataListener {
    explicit TextRecorder(DataBinding::IDataSource& source) { listenTo(&source, false); }

    void onSourceChanged(const DataBinding::IDataSource* source) override
    {
        texts.push_back(DataBinding::typedSource<std::string>(source)->getValue());
    }

    Texts texts;
};

class EditorsTest : public FrameworkTest {
protected:
    /// The middle of a pixel, counted from the control's bottom left unless its view is flipped.
    Spot at(double x, double y) const { return {*mView, {x + 0.25, y + 0.25}}; }

    /// Shows the element with the id "e", at exactly that size.
    LoadedUI& showEditor(const std::string& element, int width, int height)
    {
        const auto fixed = [](int size) {
            return "\"value:" + std::to_string(size) + ";minimum:" + std::to_string(size)
                + ";maximum:" + std::to_string(size) + ";\"";
        };
        auto& ui = show("<" + element + " id=\"e\" width=" + fixed(width) + " height=" + fixed(height) + "/>");
        mView = &ui.view("e");
        return ui;
    }

    Platform::View& editorView() const { return *mView; }

    /// Adds a responder that writes what it hears into `heard`, as "name x y".
    void record(const std::string& responder)
    {
        host.addResponder(responder,
            [this, responder](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
                const auto* point = dynamic_cast<const Framework::MouseEventArguments*>(arguments);
                heard.push_back(
                    point ? responder + " " + std::to_string(point->x) + " " + std::to_string(point->y) : responder);
            });
    }

    /// 0xRRGGBB, which compares more plainly than colours do.
    static unsigned int rgb(const Platform::Color& color)
    {
        const auto byte = [](double component) { return static_cast<unsigned int>(std::lround(component * 255)); };
        return byte(color.red()) << 16 | byte(color.green()) << 8 | byte(color.blue());
    }

    unsigned int rgbAt(double x, double y) { return rgb(user.pixel(at(x, y))); }

    /// Within a step or two of each component, as a picture looks once it has been converted for the screen.
    static ::testing::AssertionResult looksLike(unsigned int shown, unsigned int expected)
    {
        for (const int shift : {16, 8, 0}) {
            if (std::abs(static_cast<int>(shown >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 2)
                return ::testing::AssertionFailure() << std::hex << shown << " is not " << expected;
        }
        return ::testing::AssertionSuccess();
    }

    Texts heard;
    Utility::ImageBuffer picture;

private:
    Platform::View* mView = nullptr;
};

} // namespace Tavon::Ardenix::Testing
