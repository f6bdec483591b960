#pragma once

#include "Tests/Support/HostTest.h"
#include "Tests/Support/LoadedUI.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/ItemFactory.h"

#include <deque>

namespace Tavon::Ardenix::Testing {

/// The fixture of every test that builds objects: a host, and the framework created and initialized on it.
///
///     auto& ui = load(R"(<container><checkbox id="box"/></container>)");
///     ui["box"].disable();
///
/// Templates and layouts that a test writes take effect with restart(). Themes are read with the first element.
class FrameworkTest : public HostTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    static Framework::ItemFactory& factory() { return *Framework::ItemFactory::instance(); }

    /// Builds the elements as top-level objects. Markup that does not load ends the test as a failure.
    LoadedUI& load(const std::string& markup);

    /// Puts the elements in a root element and writes that as a file of the UI folder. Returns its full path.
    std::string writeUI(const std::string& name, const std::string& markup) const;

    /// Ends the framework, then creates and initializes it again, as the next launch would.
    void restart();

    Framework::IVantaframe* framework = nullptr;

private:
    void start();

    std::deque<LoadedUI> mLoaded;
};

} // namespace Tavon::Ardenix::Testing
