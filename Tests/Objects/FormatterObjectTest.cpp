#include "Tests/Objects/ObjectTest.h"

#include "DataBinding/Client/DataFormatter.h"
#include "Vantaframe/Source/Objects/Utility/FormatterObject.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Framework;

struct Readout : Object, FormatterObject {
    using Object::Object;

    void initializeAttributes(AttributeMap& attributes) override
    {
        // Both bases have their own version, so the override has to call each by name.
        Object::initializeAttributes(attributes);
        FormatterObject::initializeAttributes(attributes);
    }

    void create() override { FormatterObject::create(*this); }
    void onSourceChanged(const DataBinding::IDataSource* source) override { text = represent(source, nullptr); }

    std::wstring text;
};

using FormatterObjectTest = ObjectTest;

TEST_F(FormatterObjectTest, ControlsWithTheSameSettingsShareOneFormatter)
{
    host.addSource("limit", 8.0);
    auto& value = host.addSource("value", 1.23456);
    const AttributeMap settings{{"data-source", "value"}, {"format", "double"}, {"min", "0.5"},
        {"max", "data-source:limit;"}, {"precision", "2.9"}};
    auto& first = addRoot<Readout>(settings);
    auto& second = addRoot<Readout>(settings);

    // The shared formatter is itself published as a source, named from the settings as written:
    // the name keeps 2.9, though the text shows two decimals.
    const auto* source =
        DataBinding::findTypedSource<IDataFormatter*>("formatter-double-min-0.5-max-data-source:limit;-precision-2.9");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(first.GetFormatter<IDataFormatter>(), source->getValue());
    EXPECT_EQ(second.GetFormatter<IDataFormatter>(), source->getValue());
    EXPECT_EQ(first.text, L"1.23");

    // The bounds come from the settings, the upper one from its source.
    EXPECT_TRUE(first.parse(L"99", &value));
    EXPECT_EQ(value.getValue(), 8.0);
    EXPECT_TRUE(first.parse(L"0", &value));
    EXPECT_EQ(value.getValue(), 0.5);
}

TEST_F(FormatterObjectTest, AControlFollowsItsFormatSource)
{
    StringDataFormatter plain;
    auto& format = host.addSource<IDataFormatter*>("format", nullptr);
    host.addSource("name", L"Sable");
    auto& readout = addRoot<Readout>({{"data-source", "name"}, {"format-source", "format"}, {"format", "string"}});
    EXPECT_EQ(readout.text, L"");

    format = &plain;
    EXPECT_EQ(readout.text, L"Sable");

    readout.installFormatSource("");
    EXPECT_EQ(readout.GetFormatter<IDataFormatter>(), &plain);
    format = nullptr;
    EXPECT_EQ(readout.text, L"Sable");

    // Put back before the removal, so that the null read afterwards comes from the missing source
    // and not from the null stored above.
    format = &plain;
    host.removeSource("format");
    EXPECT_EQ(readout.GetFormatter<IDataFormatter>(), nullptr);
}

TEST_F(FormatterObjectTest, NoFormatMeansStringAndAnUnknownOneMeansNone)
{
    auto& name = host.addSource("name", L"Sable");
    EXPECT_EQ(addRoot<Readout>({{"data-source", "name"}}).text, L"Sable");

    // Format names are matched with their case: "String" does not find the string formatter, so
    // parse has nothing to work with and returns false.
    auto& unknown = addRoot<Readout>({{"data-source", "name"}, {"format", "String"}});
    EXPECT_EQ(unknown.text, L"");
    EXPECT_FALSE(unknown.parse(L"Hog", &name));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
