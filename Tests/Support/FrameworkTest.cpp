#include "Tests/Support/FrameworkTest.h"

#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>

namespace Tavon::Ardenix::Testing {

FrameworkTest::FrameworkTest()
{
    start();
}

FrameworkTest::~FrameworkTest()
{
    EndUserExperience();
}

void FrameworkTest::start()
{
    framework = CreateUserExperience(&host);
    framework->ItemFactory()->initialize();
}

void FrameworkTest::restart()
{
    EndUserExperience();
    start();
}

LoadedUI& FrameworkTest::load(const std::string& markup)
{
    const auto earlier = factory().topLevelObjects();
    if (!factory().load(writeUI("Markup" + std::to_string(mLoaded.size()) + ".xml", markup), true, nullptr))
        throw std::runtime_error("This markup does not load: " + markup);

    auto& ui = mLoaded.emplace_back();
    for (auto* object : factory().topLevelObjects()) {
        if (std::ranges::find(earlier, object) == earlier.end())
            ui.addRoot(*object->asObject());
    }
    return ui;
}

std::string FrameworkTest::writeUI(const std::string& name, const std::string& markup) const
{
    return uiFiles.write(name, "<ardenix-ui>" + markup + "</ardenix-ui>");
}

} // namespace Tavon::Ardenix::Testing
