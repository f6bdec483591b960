#include "DataBinding/Client/AttributeType.h"
#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Testing {

using Framework::AttributeMap;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using ValuesTest = FactoryTest;

// A value that no reading can take costs the element, in every file, with the line that says which value it is.
TEST_F(ValuesTest, EveryBooleanOfEveryElementThatIsNoBooleanIsToldByName)
{
    int told = 0;
    for (const auto& [element, allocator] : Framework::ItemFactory::registry()) {
        // It reads its colour and nothing else.
        if (!allocator || element == "palette-background")
            continue;
        AttributeMap declared;
        {
            const std::unique_ptr<Framework::IFrameworkObject> sample(allocator->allocate(nullptr));
            auto* attributable = dynamic_cast<DataBinding::Attributable*>(sample.get());
            if (!attributable)
                continue;
            attributable->initAttributes(declared);
            for (auto entry = declared.begin(); entry != declared.end();) {
                const auto* attribute = attributable->getAttributeByName(entry->first);
                entry = attribute->getType()->getTypeName() == "xs:boolean" ? std::next(entry) : declared.erase(entry);
            }
        }
        // Any other text of "enabled" names a command that enables the object.
        declared.erase("enabled");
        for (const auto& [key, empty] : declared) {
            for (const bool users : {false, true}) {
                SCOPED_TRACE(element + " " + key + (users ? " in the user's file" : ""));
                const std::string markup = "<ardenix-ui>\n<" + element + " " + key + "=\"perhaps\"/></ardenix-ui>";
                const std::string file = (users ? userFiles : uiFiles).write("UI/Mine.xml", markup);
                EXPECT_EQ(factory().load(TVXStringUTF8(file)), nullptr);
                EXPECT_THAT(takeLog(),
                    ElementsAre(AllOf(HasSubstr("Mine.xml, line 2: "),
                        testing::EndsWith("<" + element + "> is not built: its " + key
                            + " \"perhaps\" cannot be read, for it is neither \"true\" nor \"false\", nor \"1\" nor "
                              "\"0\"."))));
                ++told;
            }
        }
    }
    EXPECT_GT(told, 100);
    Probe::takeHistory();
}

} // namespace Tavon::Ardenix::Testing
