#include "DataBinding/Client/AttributeType.h"
#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Testing {

using Framework::AttributeMap;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ValuesTest = FactoryTest;

// The host's own files keep what they always gave an element: a length that holds no number is 0, one past what it
// holds is not set. But each such value is told, once, where the user's own file would not be given it at all.
TEST_F(ValuesTest, TheHostsFilesTellEachNumberTakenAsWellAsItCanBe)
{
    const struct {
        const char* attribute;
        int width;
        const char* line;
    } cases[] = {
        {R"(width="abc")", 0, "<probe> is given the width \"abc\" all the same, though it is not a number."},
        {R"(width="nan")", 0, "<probe> is given the width \"nan\" all the same, though it is not a finite number."},
        {R"(width="1e999")", Utility::kNotSet,
            "<probe> is given the width \"1e999\" all the same, though it lies beyond what its type holds."},
        {R"(width="12px3")", 12, "<probe> is given the width \"12px3\" all the same, though it is not a number."},
        {R"(width="12")", 12, nullptr},
        {R"(width="value:80;minimum:10;")", 80, nullptr},
    };
    for (const auto& [attribute, width, line] : cases) {
        SCOPED_TRACE(attribute);
        auto& ui = load("\n<probe id=\"p\" " + std::string(attribute) + "/>");
        EXPECT_EQ(static_cast<int>(ui["p"].Width()), width);
        if (line)
            EXPECT_THAT(takeLog(), ElementsAre(AllOf(HasSubstr(".xml, line 2: "), testing::EndsWith(line))));
        else
            EXPECT_THAT(takeLog(), IsEmpty());
    }
}

TEST_F(ValuesTest, WhatATemplateGivesInTheHostsFilesIsToldWhereItLands)
{
    uiFiles.write("Templates/Test.xml", R"(<template name="t"><var name="w"/><probe id="p" width="$w"/></template>)");
    factory().initialize();
    auto& ui = load(R"(<template name="t"><var name="w" value="wide"/></template>)");
    EXPECT_EQ(static_cast<int>(ui["p"].Width()), 0);
    EXPECT_THAT(takeLog(),
        ElementsAre(
            HasSubstr("<probe> of the template \"t\" is given the width \"wide\" all the same, though it is not a "
                      "number.")));
}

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
