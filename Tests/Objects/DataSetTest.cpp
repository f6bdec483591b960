/*
 * Checks a set of named presets that is read from a file and writes the values of a chosen preset
 * into data sources. The file and the sources it names have to exist before a test asks for the
 * set by its ID. The set publishes its names and its selection as sources of its own, and it keeps
 * the names it has read until it is told to read them again.
 */
#include "Tests/Objects/ObjectTest.h"

#include "DataBinding/Client/PresetsSerializer.h"
#include "Vantaframe/Source/Objects/Utility/DataSet.h"

namespace Tavon::Ardenix::Testing {
namespace {

using DataBinding::findTypedSource;
using Framework::DataSet;
using testing::ElementsAre;

class DataSetTest : public ObjectTest {
protected:
    // Writes a file with one protected and one ordinary list. Broken holds text that is no number
    // for the int source size, and Brushes|Bold is a string table and a key, shown as Heavy.
    DataSetTest()
    {
        host.addStrings("Brushes", {{"Bold", "Heavy"}});
        userFiles.write("Presets/Brush.xml", R"(
            <presets ID="Brush">
                <preset-format><datasource name="size"/></preset-format>
                <preset-list protected="true">
                    <preset name="Fine"><datasource name="size">2</datasource></preset>
                    <preset name="Broken"><datasource name="size">wide</datasource></preset>
                </preset-list>
                <preset-list>
                    <preset name="Brushes|Bold"><datasource name="size">40</datasource></preset>
                </preset-list>
            </presets>)");
    }

    // Initialised before the constructor's body runs. Its value of 10 differs from those of the
    // presets, 2 and 40, so each test can see whether one was applied.
    DataBinding::DataSource<int>& size = host.addSource("size", 10);
};

TEST_F(DataSetTest, HoldersShareOneSetWhoseSourcesEndWithIt)
{
    auto set = DataSet::Instance("Brush");
    EXPECT_EQ(DataSet::Instance("Brush"), set);
    // No preset is marked as the default, so the first one counts as selected.
    EXPECT_EQ(findTypedSource<std::wstring>("Brush-Selected")->getValue(), L"Fine");
    EXPECT_THAT(set->getProtectedPresets(), ElementsAre(L"Fine", L"Broken"));

    const auto* content = findTypedSource<DataSet::Names>("Brush-Content");
    // The source exists along with the set but stays empty until the names are published.
    EXPECT_THAT(content->getValue(), ElementsAre());
    set->publishDataList();
    EXPECT_THAT(content->getValue(), ElementsAre(L"Fine", L"Broken", L"Brushes|Bold"));

    set.reset();
    // Looked up by name again, because content points to a source that ended with its set.
    EXPECT_EQ(DataBinding::findDataSource("Brush-Content"), nullptr);
}

TEST_F(DataSetTest, PresetsAreAddedSelectedAndRemovedByTheirShownText)
{
    const auto set = DataSet::Instance("Brush");
    // Stores the present size of 10: the set names Fine as selected from the start but has not
    // applied its 2. Selecting Mine later therefore brings back 10.
    set->add(L"Mine");
    set->onSourceChanged(&host.addSource("choice", L"Fine"));
    EXPECT_EQ(size.getValue(), 2);
    EXPECT_TRUE(set->setSelected(L"Mine"));
    EXPECT_EQ(size.getValue(), 10);

    set->remove(L"Mine");
    // Heavy is only the shown text of Brushes|Bold, yet it is enough to remove that preset.
    set->remove(L"Heavy");
    set->resetDataList();
    EXPECT_THAT(set->getPresets(), ElementsAre(L"Fine", L"Broken"));
    EXPECT_FALSE(set->setSelected(L"Mine"));
}

TEST_F(DataSetTest, IsDeafOnlyWhileAPresetIsBeingApplied)
{
    const auto set = DataSet::Instance("Brush");
    auto& choice = host.addSource("choice", L"Brushes|Bold");
    // Runs while Fine is being applied, since that changes size. Were the set listening then,
    // choice would turn size into 40 and Echo would become a fourth preset.
    addRoot<Reactor>({{"data-source", "size"}}).reaction = [&] {
        set->onSourceChanged(&choice);
        set->add(L"Echo");
    };
    set->setSelected(L"Fine");
    EXPECT_EQ(size.getValue(), 2);
    EXPECT_EQ(set->getPresets().size(), 3u);

    // A value that cannot be converted is logged, and the selection still succeeds. The set has to
    // listen again afterwards, which the change to 40 shows.
    EXPECT_TRUE(set->setSelected(L"Broken"));
    EXPECT_TRUE(logged(R"(the preset "Broken" holds "wide" for "size")"));
    set->onSourceChanged(&choice);
    EXPECT_EQ(size.getValue(), 40);
}

TEST_F(DataSetTest, TheDefaultPresetIsSelectedFirstAndAnUnknownNameRemovesNothing)
{
    userFiles.write("Presets/Pen.xml", R"(
        <presets ID="Pen">
            <preset-format><datasource name="size"/></preset-format>
            <preset-list>
                <preset name="Fine"><datasource name="size">2</datasource></preset>
                <preset name="Bold" default="true"><datasource name="size">40</datasource></preset>
            </preset-list>
        </presets>)");
    userFiles.write("Presets/Bare.xml", R"(<presets ID="Bare"><preset-format/></presets>)");
    const auto pen = DataSet::Instance("Pen");
    const auto bare = DataSet::Instance("Bare");
    EXPECT_EQ(findTypedSource<std::wstring>("Pen-Selected")->getValue(), L"Bold");
    EXPECT_EQ(findTypedSource<std::wstring>("Bare-Selected")->getValue(), L"");

    // Bold is a plain name in this file, without the Brushes table in front, so Heavy matches
    // nothing here.
    pen->remove(L"Heavy");
    pen->remove(L"Nothing");
    pen->resetDataList();
    EXPECT_THAT(pen->getPresets(), ElementsAre(L"Fine", L"Bold"));
}

TEST_F(DataSetTest, TheNamesReadOnceAreReadAgainAfterEveryChangeOfTheirFile)
{
    const auto set = DataSet::Instance("Brush");
    auto* content = findTypedSource<DataSet::Names>("Brush-Content");
    set->publishDataList();
    // Keeps the address, so that the check below asks for the very same object and not merely for
    // equal names.
    const DataSet::Names* published = &content->getValue();

    // Unchanged, the names are neither read nor published again.
    set->resetDataList();
    set->publishDataList();
    EXPECT_EQ(&content->getValue(), published);
    EXPECT_EQ(content->getValue().size(), 3u);

    // Adds the preset behind the set's back, so the set must be told to read its names again.
    Framework::PresetsSerializer::Instance("Brush")->AddNamedPreset(L"Added");
    set->resetDataList();
    set->publishDataList();
    EXPECT_THAT(content->getValue(), ElementsAre(L"Fine", L"Broken", L"Brushes|Bold", L"Added"));

    // Changes the set's own names, so publishing is enough and no reset is needed.
    set->dropName(L"Fine");
    set->publishDataList();
    EXPECT_THAT(content->getValue(), ElementsAre(L"Broken", L"Brushes|Bold", L"Added"));

    // A serializer made anew reads the file as it is now.
    Framework::PresetsSerializer::FinalizeInstances();
    userFiles.write("Presets/Brush.xml", R"(<presets ID="Brush"><preset-format><datasource name="size"/></preset-format>
        <preset-list><preset name="Only"><datasource name="size">3</datasource></preset></preset-list></presets>)");
    // The same set is still held, so it has to reach the new serializer rather than go on with the
    // one it used before.
    set->resetDataList();
    EXPECT_THAT(set->getPresets(), ElementsAre(L"Only"));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
