/*
 * Checks that a checkpoint remembers the values of the data sources bound to a dialog and the
 * objects below it, and can write them back. Each test binds sources through the data-source
 * attribute, takes a snapshot, edits the sources and then restores or resets them. A snapshot
 * stays usable after a restore, until it is replaced or removed.
 */
#include "Tests/Objects/ObjectTest.h"

#include "Vantaframe/Source/Objects/Utility/DataCheckpoint.h"

namespace Tavon::Ardenix::Testing {
namespace {

using DataBinding::DataSource;
using Framework::DataCheckpoint;

// Resets to 100, which is neither the first value 1 nor the edited value 2, so a reset cannot be
// mistaken for a restore or for no change.
struct ResettableSource : DataSource<int>, DataBinding::IDataSourceResettable {
    using DataSource::DataSource;
    void reset() override { setValue(100, nullptr); }
};

struct TransientSource : DataSource<int> {
    using DataSource::DataSource;
    // Keeps the source out of the snapshot, so that its edited value survives both Restore and
    // Reset.
    bool isSerializable() const override { return false; }
};

using DataCheckpointTest = ObjectTest;

TEST_F(DataCheckpointTest, RestoresAndResetsWhatWasChangedSinceTheSnapshot)
{
    auto& plain = host.addSource("plain", 0.123456789);
    auto& resettable = host.adoptSource(std::make_unique<ResettableSource>("resettable", 1));
    auto& transient = host.adoptSource(std::make_unique<TransientSource>("transient", 1));
    Object& dialog = addRoot({{"data-source", "resettable"}});
    // The object bound to plain sits below the one bound to transient, so the search has to go on
    // past an object whose source is left out.
    add(&add(&dialog, {{"data-source", "transient"}}), {{"data-source", "plain"}});

    const auto edit = [&] {
        plain = 2.0;
        resettable.setValue(2, nullptr);
        transient.setValue(2, nullptr);
    };
    const auto values = [&] { return std::tuple(plain.getValue(), resettable.getValue(), transient.getValue()); };

    DataCheckpoint checkpoint(&dialog);
    checkpoint.MakeSnapshot();
    edit();
    checkpoint.Restore();
    EXPECT_EQ(values(), std::tuple(0.123456789, 1, 2));

    edit();
    checkpoint.Reset();
    // A source that can reset itself does so and gives 100. The plain source has no reset of its
    // own and falls back to the snapshot.
    EXPECT_EQ(values(), std::tuple(0.123456789, 100, 2));

    edit();
    checkpoint.RemoveSnapshot();
    checkpoint.Restore();
    checkpoint.Reset();
    // Without a snapshot neither call changes anything, not even the source that could reset
    // itself.
    EXPECT_EQ(values(), std::tuple(2.0, 2, 2));
}

TEST_F(DataCheckpointTest, ANewSnapshotReplacesTheOldAndRestoringWritesChildrenFirstAndOnlyWhatChanged)
{
    struct Heard : DataBinding::IDataListener {
        Heard(std::vector<std::string>& heard, DataSource<int>& source)
            : log(heard)
            , name(source.getName())
        {
            listenTo(&source, false);
        }
        void onSourceChanged(const DataBinding::IDataSource*) override { log.push_back(name); }
        std::vector<std::string>& log;
        std::string name;
    };
    auto& outer = host.addSource("outer", 1);
    auto& inner = host.addSource("inner", 2);
    auto& later = host.addSource("later", 3);
    // Shared by the three listeners, so it records the order across sources. It is declared before
    // them because they hold a reference to it and it must outlive them.
    std::vector<std::string> heard;
    const Heard hearOuter(heard, outer);
    const Heard hearInner(heard, inner);
    const Heard hearLater(heard, later);
    Object& dialog = addRoot({{"data-source", "outer"}});
    add(&dialog, {{"data-source", "inner"}});
    add(&dialog, {{"data-source", "inner"}});

    DataCheckpoint checkpoint(&dialog);
    checkpoint.MakeSnapshot();
    outer = 10;
    inner = 20;
    checkpoint.MakeSnapshot();
    outer = 100;
    inner = 200;
    heard.clear();
    checkpoint.Restore();
    EXPECT_EQ(std::pair(outer.getValue(), inner.getValue()), std::pair(10, 20));
    // The values are those of the second snapshot, not 1 and 2. Two children are bound to inner,
    // yet it is heard once, because the first write already brought it back to 20.
    EXPECT_EQ(heard, (std::vector<std::string>{"inner", "outer"}));

    // An object made since the snapshot keeps what its source holds; unchanged sources tell nobody.
    add(&dialog, {{"data-source", "later"}});
    later = 30;
    heard.clear();
    checkpoint.Restore();
    EXPECT_EQ(later.getValue(), 30);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DataCheckpointTest, RestoresAValueThatIsNotFinite)
{
    auto& limit = host.addSource("limit", std::numeric_limits<float>::infinity());
    Object& dialog = addRoot({{"data-source", "limit"}});
    DataCheckpoint checkpoint(&dialog);
    checkpoint.MakeSnapshot();
    limit = 1.0f;
    checkpoint.Restore();
    EXPECT_EQ(limit.getValue(), std::numeric_limits<float>::infinity());
}

TEST_F(DataCheckpointTest, SkipsTheObjectsThatARestoredValueDeletes)
{
    auto& page = host.addSource("page", 0);
    auto& size = host.addSource("size", 10);
    Object& dialog = addRoot();
    Object& group = add(&dialog, {{"data-source", "size"}});
    add(&group, {{"data-source", "page"}});
    add(&group, {{"data-source", "size"}});
    add(&dialog, {{"data-source", "size"}});

    DataCheckpoint checkpoint(&dialog);
    checkpoint.MakeSnapshot();
    page = 1;
    size = 20;
    // The reactor is added after page was edited, so only the restore, which takes page from 1
    // back to 0, runs the reaction. That destroys the group with its children in the middle of the
    // restore.
    addRoot<Reactor>({{"data-source", "page"}}).reaction = [&] { destroy(group); };
    checkpoint.Restore();

    EXPECT_EQ(dialog.getChildren().size(), 1u);
    // The child outside the group is bound to size as well, so the value is still due when the
    // group is gone.
    EXPECT_EQ(size.getValue(), 10);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
