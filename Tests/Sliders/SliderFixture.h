// The sliders' tests' fixture: a float source from 0 that counts its writes, and the sliders built on it.
#pragma once

#include "Tests/Support/FrameworkTest.h"

#include <string>

namespace Tavon::Ardenix::Testing {

class SliderTest : public FrameworkTest {
protected:
    struct WriteCounter : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource*) override { ++count; }
        int count = 0;
    };

    SliderTest()
    {
        host.addStrings("General", {{"Percent", "%"}});
        writes.listenTo(&value, false);
    }

    /// From 0 to 100, and 200 wide.
    LoadedUI& showSlider(const std::string& element, const std::string& attributes = {})
    {
        return show(
            "<" + element + " id='s' data-source='value' max='100' width='200' height='20' " + attributes + "/>");
    }

    /// From 0 to 1, beside a percent field.
    LoadedUI& showLinked(const std::string& element)
    {
        return show("<container link='true' flow='equal-horizontal' width='200' height='24'><" + element
            + " id='s' data-source='value' max='1' filled='true' height='24'/><masked-edit id='field'"
              " data-source='value' format='percent' min='0' max='1' precision='0' height='24'/></container>");
    }

    static Spot at(LoadedUI& ui, double x) { return {ui["s"], {x, 10}}; }

    DataBinding::DataSource<float>& value = host.addSource("value", 0.0f);
    WriteCounter writes;
};

} // namespace Tavon::Ardenix::Testing
