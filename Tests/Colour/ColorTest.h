// What the tests of the colour controls share: fixed sizes, points in a control's view, and a journal of the writes
// to the host's sources in the order in which they come.
#pragma once

#include "DataBinding/Client/TypedDataSource.h"
#include "Tests/Support/FrameworkTest.h"

#include <functional>
#include <locale>
#include <sstream>

namespace Tavon::Ardenix::Testing {

class ColorTest : public FrameworkTest {
protected:
    using Lines = std::vector<std::string>;

    /// Notes every change of a source as "name value", the value of an unsigned source in hexadecimal, in the same
    /// digits whatever the program's locale.
    class Journal {
    public:
        template <class T>
        void follow(const std::string& name, DataBinding::TypedDataSource<T>& source)
        {
            mListeners.push_back(std::make_unique<Listener>([this, name, &source] {
                std::ostringstream line;
                line.imbue(std::locale::classic());
                if constexpr (std::is_same_v<T, unsigned int>)
                    line << name << ' ' << std::hex << std::uppercase << source.getValue();
                else
                    line << name << ' ' << std::boolalpha << source.getValue();
                lines.push_back(line.str());
            }));
            mListeners.back()->listenTo(&source, false);
        }

        Lines take() { return std::exchange(lines, {}); }

        Lines lines;

    private:
        struct Listener : DataBinding::IDataListener {
            explicit Listener(std::function<void()> heard)
                : heard(std::move(heard))
            {
            }
            void onSourceChanged(const DataBinding::IDataSource*) override { heard(); }
            std::function<void()> heard;
        };

        std::vector<std::unique_ptr<Listener>> mListeners;
    };

    /// A size that layout keeps as it is.
    static std::string fixed(int size)
    {
        const std::string number = std::to_string(size);
        return "\"value:" + number + ";minimum:" + number + ";maximum:" + number + ";\"";
    }

    /// `element` holds the element's name and attributes, without its size.
    LoadedUI& showSized(const std::string& element, int width, int height)
    {
        return show("<" + element + " width=" + fixed(width) + " height=" + fixed(height) + "/>");
    }

    static bool isGray(const Platform::Color& color)
    {
        return std::abs(color.red() - color.green()) < 0.01 && std::abs(color.green() - color.blue()) < 0.01;
    }

    static bool isNear(const Platform::Color& color, double red, double green, double blue, double tolerance = 0.02)
    {
        return std::abs(color.red() - red) <= tolerance && std::abs(color.green() - green) <= tolerance
            && std::abs(color.blue() - blue) <= tolerance;
    }

    Journal journal;
};

} // namespace Tavon::Ardenix::Testing
