#pragma once

#include "Tests/Support/HostTest.h"
#include "Tests/Support/LoadedUI.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/ItemFactory.h"

#include <deque>
#include <memory>

namespace Tavon::Ardenix::Example {
class PlainWindow;
}

namespace Tavon::Ardenix::Testing {

/// The fixture of every test that builds objects: a host, the framework created and initialized on it, and a user.
///
///     auto& ui = show(R"(<checkbox id="box" caption="Snap" data-source="snap"/>)");
///     user.click(ui["box"]);
///
/// Templates and layouts that a test writes take effect with restart(). Themes are read with the first element.
class FrameworkTest : public HostTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    static Framework::ItemFactory& factory() { return *Framework::ItemFactory::instance(); }

    /// Builds the elements as top-level objects. Markup that does not load ends the test as a failure.
    LoadedUI& load(const std::string& markup);

    /// Builds the elements in a PlainWindow of their own, lays them out and shows it.
    LoadedUI& show(const std::string& markup);
    /// The same for the elements of a file, such as one of the user's folder.
    LoadedUI& showFile(const std::string& path);

    /// Puts the elements in a root element and writes that as a file of the UI folder. Returns its full path.
    std::string writeUI(const std::string& name, const std::string& markup) const;

    /// Ends the framework, then creates and initializes it again, as the next launch would.
    void restart();

    User user;
    Framework::IVantaframe* framework = nullptr;

private:
    void start();
    void end();
    void loadMarkup(const std::string& markup, Framework::IFrameworkObject* parent);

    std::deque<LoadedUI> mLoaded;
    std::vector<std::unique_ptr<Example::PlainWindow>> mWindows;
};

} // namespace Tavon::Ardenix::Testing
