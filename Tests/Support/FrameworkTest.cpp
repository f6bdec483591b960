/*
 * Runs the framework on the fixture's host and turns markup into objects that a test finds by id.
 * Markup is first written to a file, since the factory loads from paths; load() then builds
 * top-level objects, while show() builds them in a window.
 */
#include "Tests/Support/FrameworkTest.h"

#include "Examples/Host/PlainWindow.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>

namespace Tavon::Ardenix::Testing {

FrameworkTest::FrameworkTest()
{
    start();
}

FrameworkTest::~FrameworkTest()
{
    end();
}

void FrameworkTest::start()
{
    framework = CreateUserExperience(&host);
    framework->ItemFactory()->initialize();
}

void FrameworkTest::end()
{
    // The windows go first, while the framework that built their contents still exists.
    mWindows.clear();
    EndUserExperience();
}

void FrameworkTest::restart()
{
    end();
    start();
}

LoadedUI& FrameworkTest::load(const std::string& markup)
{
    // The factory lists top-level objects of earlier loads too, so only those not in this list
    // become roots.
    const auto earlier = factory().topLevelObjects();
    loadMarkup(markup, nullptr);

    // Growing a deque at its end leaves references to its elements valid, so results of earlier
    // calls stay usable.
    auto& ui = mLoaded.emplace_back();
    for (auto* object : factory().topLevelObjects()) {
        if (std::ranges::find(earlier, object) == earlier.end())
            ui.addRoot(*object->asObject());
    }
    return ui;
}

LoadedUI& FrameworkTest::show(const std::string& markup)
{
    // The count of loads so far keeps the names apart: Markup0.xml, then Markup1.xml.
    return showFile(writeUI("Markup" + std::to_string(mLoaded.size()) + ".xml", markup));
}

LoadedUI& FrameworkTest::showFile(const std::string& path)
{
    auto& window = *mWindows.emplace_back(std::make_unique<Example::PlainWindow>());
    if (!factory().load(TVXStringUTF8(path), true, &window))
        throw std::runtime_error("This file does not load: " + path);
    window.open();
    user.settle();

    auto& ui = mLoaded.emplace_back();
    for (auto* object : window.getChildren())
        ui.addRoot(*object->asObject());
    return ui;
}

void FrameworkTest::loadMarkup(const std::string& markup, Framework::IFrameworkObject* parent)
{
    if (!factory().load(writeUI("Markup" + std::to_string(mLoaded.size()) + ".xml", markup), true, parent))
        throw std::runtime_error("This markup does not load: " + markup);
}

std::string FrameworkTest::writeUI(const std::string& name, const std::string& markup) const
{
    return uiFiles.write(name, "<ardenix-ui>" + markup + "</ardenix-ui>");
}

} // namespace Tavon::Ardenix::Testing
