/*
 * Builds small trees of objects in memory and checks how they order and search their children,
 * inherit settings and colours, and follow a data source. Trees grow from addRoot() by add(),
 * which takes an object through its life cycle before returning it. The fixture owns the roots; an
 * object taken out of its tree has no owner until it is added again.
 */
#include "Tests/Objects/ObjectTest.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Utility::Color;
using Utility::Trait;

std::string idsOfChildren(Object& parent)
{
    std::string ids;
    for (const IFrameworkObject* child : parent.getChildren())
        ids += child->getID();
    return ids;
}

/// Like a group box, it offers its own colours to its children.
struct Painted : Object {
    using Object::Object;
    IDrawingTraits* getTraits() const override { return const_cast<Painted*>(this); }
};

using TreeTest = ObjectTest;

TEST_F(TreeTest, ChildrenGoWhereTheirIndexSays)
{
    Object& parent = addRoot();
    add(&parent, {{"id", "a"}});
    add(&parent, {{"id", "b"}});
    Object& moved = add(&parent, {{"id", "c"}});

    // With c removed first, each case starts from ab. A negative index counts back from the end
    // once cast: -1 appends and gives abc, -2 puts c before the last child and gives acb. An index
    // past the end, such as 9, appends too.
    const std::pair<int, const char*> cases[] = {{0, "cab"}, {1, "acb"}, {-1, "abc"}, {-2, "acb"}, {9, "abc"}};
    for (const auto& [index, order] : cases) {
        parent.removeChild(&moved);
        EXPECT_EQ(moved.getParentPtr(), nullptr);
        parent.addChild(&moved, static_cast<std::size_t>(index));
        EXPECT_EQ(moved.getParentPtr(), &parent);
        EXPECT_EQ(idsOfChildren(parent), order);
    }

    parent.reorderChild(&moved, 1);
    EXPECT_EQ(idsOfChildren(parent), "acb");
    // From acb, an index past the end makes a the last child, which gives cba. Reordering an
    // object that is not a child of the parent then changes nothing.
    parent.reorderChild(parent.findById("a"), 5);
    parent.reorderChild(&addRoot({{"id", "stranger"}}), 0);
    EXPECT_EQ(idsOfChildren(parent), "cba");
}

TEST_F(TreeTest, SearchesGoDepthFirstAndLeaveOutTheObjectItself)
{
    const AttributeMap wanted{{"id", "x"}, {"tool-tip", "Tip"}};
    Object& root = addRoot(wanted);
    // The grandchild is reached through the root's first child, before the second child, which
    // matches as well.
    Object& grandchild = add(&add(&root), wanted);
    add(&root, wanted);

    EXPECT_EQ(root.findById("x"), &grandchild);
    EXPECT_EQ(root.findByToolTip(L"Tip"), &grandchild);
    EXPECT_EQ(grandchild.findById("x"), nullptr);
}

TEST_F(TreeTest, TheNearestAncestorDecidesWhatIsInherited)
{
    host.setTraitColor(Trait::GripColor, Color(1, 2, 3), "dark");
    Object& root = addRoot({{"theme", "flat"}, {"color-scheme", "light"}, {"use-layout-rounding", "false"}});
    Object& group = add(&root, {{"color-scheme", "dark"}});
    Object& leaf = add(&group);

    EXPECT_EQ(leaf.getTheme(), "flat");
    EXPECT_EQ(leaf.getColorScheme(), "dark");
    EXPECT_EQ(leaf.getColor(Trait::GripColor, Color()), Color(1, 2, 3));
    EXPECT_FALSE(leaf.useLayoutRounding());
    EXPECT_TRUE(add(&group, {{"use-layout-rounding", "true"}}).useLayoutRounding());
}

TEST_F(TreeTest, AMovedObjectTakesItsColoursFromItsNewParent)
{
    Object& root = addRoot();
    auto& first = add<Painted>(&root);
    auto& second = add<Painted>(&root);
    first.setColor(Trait::GripColor, Color(1, 1, 1));
    second.setColor(Trait::GripColor, Color(2, 2, 2));
    Object& panel = add(&first);
    EXPECT_EQ(panel.getColor(Trait::GripColor, Color()), Color(1, 1, 1));

    // Taken out before its parent is deleted, the panel lives on, and getColor() falls back to the
    // default passed to it.
    first.removeChild(&panel);
    destroy(first);
    EXPECT_EQ(panel.getColor(Trait::GripColor, Color()), Color());

    second.addChild(&panel, Object::kAppend);
    EXPECT_EQ(panel.getColor(Trait::GripColor, Color()), Color(2, 2, 2));
}

TEST_F(TreeTest, AChildLooksPastTheColoursOfAPlainParent)
{
    auto& group = add<Painted>(&addRoot());
    group.setColor(Trait::GripColor, Color(1, 1, 1));
    Object& plain = add(&group);
    plain.setColor(Trait::GripColor, Color(2, 2, 2));

    EXPECT_EQ(plain.getColor(Trait::GripColor, Color()), Color(2, 2, 2));
    EXPECT_EQ(add(&plain).getColor(Trait::GripColor, Color()), Color(1, 1, 1));
}

TEST_F(TreeTest, AnObjectHearsItsSourceUntilItsAncestorIsDeleted)
{
    auto& size = host.addSource("size", 1);
    Object& group = add(&addRoot());
    int changeCount = 0;
    // The reaction is set after add() returns, so a value delivered during creation is not
    // counted.
    add<Reactor>(&add(&group), {{"data-source", "size"}}).reaction = [&] { ++changeCount; };

    size = 2;
    destroy(group);
    size = 3;

    EXPECT_EQ(changeCount, 1);
}

TEST_F(TreeTest, TheFirstValueOfItsSourceMayDeleteAnObject)
{
    host.addSource("size", 1);
    Object& root = addRoot();
    struct Fleeting : Object {
        using Object::Object;
        void onSourceChanged(const DataBinding::IDataSource*) override { destroy(*this); }
    };
    // The object deletes itself during postCreate(), so the pointer dangles afterwards and just
    // the root is examined.
    Object* object = new Fleeting(&root);
    AttributeMap attributes{{"data-source", "size"}, {"tool-tip", "Gone"}};
    object->initializeAttributes(attributes);

    object->postCreate();
    EXPECT_TRUE(root.getChildren().empty());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
