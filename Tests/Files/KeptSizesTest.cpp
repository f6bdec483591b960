// A container that keeps its size while it is hidden keeps it in a source of the name that its "collapse" gives, which
// the user's settings hold for good: a user's file may give neither long names nor many, or the settings would grow
// past what the next start reads.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include <gmock/gmock.h>

#include <string>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

std::string containers(const std::vector<std::string>& names)
{
    std::string ui = R"(<ardenix-ui><groupbox width="100" height="40">)";
    for (const std::string& name : names)
        ui += R"(<container height="10" collapse=")" + name + R"("/>)";
    return ui + "</groupbox></ardenix-ui>";
}

TEST(KeptSizesTest, AUsersFileKeepsNoSizeUnderALongNameNorMoreThanAHundred)
{
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    const std::string longName(256, 'n');
    run.writeUser("Long.xml", containers({"kept-short", longName}));
    std::vector<std::string> many;
    for (int index = 1; index <= 101; ++index)
        many.push_back("kept-" + std::to_string(index));
    run.writeUser("Many.xml", containers(many));

    run.start();
    run.gallery().showUI(run.user("Long.xml"));
    run.gallery().showUI(run.user("Many.xml"));
    run.quit();

    EXPECT_THAT(takeLog(),
        UnorderedElementsAre(AllOf(HasSubstr(run.user("Long.xml")),
                                 HasSubstr("a container keeps no size while it is hidden: its \"collapse\" names a "
                                           "source of 256 bytes, longer than the 255 that the name of a kept size may "
                                           "be.")),
            AllOf(HasSubstr(run.user("Many.xml")),
                HasSubstr("the containers of a user's file keep at most 100 sizes of their own."))));
    const std::string settings = run.readUser("Settings.xml");
    EXPECT_THAT(settings, AllOf(HasSubstr("\"kept-short\""), HasSubstr("\"kept-100\"")));
    EXPECT_THAT(settings, AllOf(Not(HasSubstr(longName)), Not(HasSubstr("\"kept-101\""))));
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
