/*
 * Checks how messages sent through an object tree disable objects for a while and restore them. A
 * modal dialog and the custom states each act as a layer over the state that the host asks for
 * through a data source or a command. While a layer lasts, the host's changes are remembered but
 * not shown; when it ends, the object takes the state last asked for, and the source is left
 * unwritten. The remaining cases cover the order of delivery, sources of the wrong type and
 * objects deleted during a broadcast.
 */
#include "Tests/Objects/ObjectTest.h"

#include "Vantaframe/Public/NotificationMessages.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Framework::Messages;

/// The two ways of disabling a tree for a while, which behave alike for an object bound to "show-texture".
struct DisablingLayer {
    std::string begin;
    std::string end;
};

// The order matters: a later test takes the modal layer as element 0 and the custom one as element
// 1.
const DisablingLayer kLayers[] = {{kShowModalDialog, kCloseModalDialog},
    {kSynthesisInputTexturePreparation_Activate, kSynthesisInputTexturePreparation_Deactivate}};

using MessagesTest = ObjectTest;

TEST_F(MessagesTest, AModalDialogDisablesTheTreeAndItsEndRestoresEachObject)
{
    Object& root = addRoot();
    Object& exempt = add(&root, {{"respect-modal-state", "false"}});
    // The exemption of the parent does not pass down: this child is disabled while its parent
    // stays enabled.
    Object& enabled = add(&exempt);
    Object& disabled = add(&root, {{"enabled", "false"}});

    // Sent twice on purpose: the layer is not counted, and one closing message ends it. A second
    // opening must not record the disabled state as the one to restore, either.
    root.notify(kShowModalDialog);
    root.notify(kShowModalDialog);
    EXPECT_FALSE(root.isEnabled());
    EXPECT_TRUE(exempt.isEnabled());
    EXPECT_FALSE(enabled.isEnabled());

    root.notify(kCloseModalDialog);
    EXPECT_TRUE(root.isEnabled());
    EXPECT_TRUE(enabled.isEnabled());
    EXPECT_FALSE(disabled.isEnabled());
}

TEST_F(MessagesTest, WhatTheHostAsksForMeanwhileTakesEffectAtTheEnd)
{
    auto& locked = host.addSource("locked", true);
    Object& object = addRoot({{"data-source", "show-texture"}, {"enabled", "data-source:!locked"}});
    for (const DisablingLayer& layer : kLayers) {
        SCOPED_TRACE(layer.begin);
        // Set anew in each pass, since the previous one left it false; the object thus enters the
        // layer disabled by the host.
        locked = true;
        object.notify(layer.begin);

        locked = false;
        EXPECT_FALSE(object.isEnabled());
        EXPECT_FALSE(locked.getValue());

        object.notify(layer.end);
        EXPECT_TRUE(object.isEnabled());
        EXPECT_FALSE(locked.getValue());
    }
}

// The source is the host's or the user's (a check box's value that enables other controls): a layer holds the objects
// disabled without a write to it, however they are bound, and lets them go as it found them.
TEST_F(MessagesTest, ALayerHoldsTheObjectsOfAnEnabledSourceWithoutWritingIt)
{
    for (const bool on : {true, false}) {
        const std::string name = on ? "grid-on" : "grid-off";
        auto& shown = host.addSource(name, on);
        Object& root = addRoot();
        int writes = 0;
        // Bound to the same source, this object counts the changes that the source announces.
        addRoot<Reactor>({{"data-source", name}}).reaction = [&] { ++writes; };
        std::vector<Object*> objects;
        for (const std::string& enabled : {"data-source:" + name, "data-source:!" + name}) {
            for (int count = 0; count < 2; ++count)
                objects.push_back(&add(&root, {{"data-source", "show-texture"}, {"enabled", enabled}}));
        }
        // Counting starts after all objects are bound, so that nothing caused by the setup is
        // taken for a write by a layer.
        writes = 0;

        for (const DisablingLayer& layer : kLayers) {
            SCOPED_TRACE(layer.begin + " with " + name);
            root.notify(layer.begin);
            for (Object* object : objects)
                EXPECT_FALSE(object->isEnabled());
            root.notify(layer.end);
            // Objects 0 and 1 follow the source, 2 and 3 its negation. With the source off, object
            // 0 gives true == false, so disabled, and object 2 gives false == false, so enabled.
            for (std::size_t at = 0; at < objects.size(); ++at)
                EXPECT_EQ(objects[at]->isEnabled(), (at < 2) == on);
            EXPECT_EQ(shown.getValue(), on);
            EXPECT_EQ(writes, 0);
        }
    }
}

TEST_F(MessagesTest, ACustomStateDisablesOnlyTheSourcesOnItsList)
{
    Object& root = addRoot();
    Object& listed = add(&root, {{"data-source", "selected-texture-id"}});
    Object& other = add(&root, {{"data-source", "show-texture"}});

    root.notify(kTextureTransformation_Activate);
    // The end of a state that was not active must not release the objects that another state
    // holds.
    root.notify(kSynthesisInputTexturePreparation_Deactivate);
    EXPECT_FALSE(listed.isEnabled());
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(root.isEnabled());

    root.notify(kTextureTransformation_Deactivate);
    EXPECT_TRUE(listed.isEnabled());
}

TEST_F(MessagesTest, TheCommandsAnswerDuringADisablingLayerTakesEffectAtItsEnd)
{
    Object& object = addRoot({{"data-source", "show-texture"}, {"enabled", "undo"}});
    for (const DisablingLayer& layer : kLayers) {
        for (const bool answer : {false, true}) {
            SCOPED_TRACE(layer.begin + (answer ? " with the command on" : " with the command off"));
            // Each round enters the layer with the command on, so the first answer is a change
            // made during the layer and the second is none.
            host.command("undo").enabled = true;
            object.notify(kPalette_Visibility_Change);
            object.notify(layer.begin);

            host.command("undo").enabled = answer;
            object.notify(kPalette_Visibility_Change);
            EXPECT_FALSE(object.isEnabled());

            object.notify(layer.end);
            EXPECT_EQ(object.isEnabled(), answer);
        }
    }
}

TEST_F(MessagesTest, AMessageOfTheOtherCustomStateHandsTheSourceBackToTheHost)
{
    auto& canEdit = host.addSource("can-edit", true);
    Object& object = addRoot({{"data-source", "show-texture"}, {"enabled", "data-source:can-edit"}});
    object.notify(kSynthesisInputTexturePreparation_Activate);
    EXPECT_FALSE(object.isEnabled());

    // "show-texture" is not on the texture transformation's list, so the host is obeyed until the next message of
    // its own state.
    object.notify(kTextureTransformation_Activate);
    EXPECT_FALSE(object.isEnabled());
    // The source already holds true, so it goes through false first to make the next write a real
    // change.
    canEdit = false;
    canEdit = true;
    EXPECT_TRUE(object.isEnabled());
    canEdit = false;
    EXPECT_FALSE(object.isEnabled());

    // The end of the state must not enable the object by itself: the host's last word was false,
    // and that stands until the source changes.
    object.notify(kSynthesisInputTexturePreparation_Deactivate);
    EXPECT_FALSE(object.isEnabled());
    EXPECT_FALSE(canEdit.getValue());
    canEdit = true;
    EXPECT_TRUE(object.isEnabled());
}

TEST_F(MessagesTest, AModalDialogAndACustomStateEachRestoreWhatTheyFoundWhicheverEndsFirst)
{
    auto& canEdit = host.addSource("can-edit", true);
    Object& object = addRoot({{"data-source", "show-texture"}, {"enabled", "data-source:can-edit"}});
    const DisablingLayer& modal = kLayers[0];
    const DisablingLayer& custom = kLayers[1];
    // The layer that begins first also ends first, so the two overlap instead of nesting. The
    // object has to stay disabled until the second one ends, in either order.
    for (const auto& [outer, inner] : {std::pair{modal, custom}, {custom, modal}}) {
        SCOPED_TRACE(outer.begin);
        object.notify(outer.begin);
        object.notify(inner.begin);
        object.notify(outer.end);
        EXPECT_FALSE(object.isEnabled());
        object.notify(inner.end);
        EXPECT_TRUE(object.isEnabled());
        EXPECT_TRUE(canEdit.getValue());
    }
}

TEST_F(MessagesTest, AnObjectHearsAMessageBeforeItsChildrenDo)
{
    // Static because the methods of a local class cannot use the automatic variables of the
    // function around it.
    static std::string heard;
    struct Listener : Object {
        using Object::notify;
        using Object::Object;
        // This override would hide the other overloads of notify, and the using declaration above
        // keeps the one-argument call available. The ID is noted before the base call, so the
        // string shows the order of arrival.
        void notify(const std::string& message, AttributeMap& arguments) override
        {
            heard += getID();
            Object::notify(message, arguments);
        }
    };
    auto& root = addRoot<Listener>({{"id", "r"}});
    add<Listener>(&add<Listener>(&root, {{"id", "c"}}), {{"id", "g"}});
    add<Listener>(&root, {{"id", "s"}});

    heard.clear();
    root.notify(kApplication_Refresh);
    // Depth first: the grandchild "g" comes before "s", the second child of the root.
    EXPECT_EQ(heard, "rcgs");
}

TEST_F(MessagesTest, AnEnabledSourceOfAnotherTypeIsIgnored)
{
    struct DisableCounter : Object {
        using Object::Object;
        void disable() override { ++count; }
        int count = 0;
    };

    auto& number = host.addSource("number", 0);
    auto& object = addRoot<DisableCounter>({{"enabled", "data-source:number"}});
    object.notify(kShowModalDialog);
    // Drops what the dialog itself caused, so that a count above zero could come only from the
    // change of the source.
    object.count = 0;

    number = 1;
    EXPECT_EQ(object.count, 0);
}

TEST_F(MessagesTest, ABroadcastOutlivesTheObjectsThatItDeletes)
{
    // Disabled, it deletes the siblings that follow it.
    struct Deleter : Object {
        using Object::Object;
        void disable() override
        {
            Object::disable();
            // The reaction is moved out before it runs, so a repeated disable cannot delete the
            // same siblings twice, and the function stays alive in the local variable while it
            // executes.
            if (auto deleting = std::exchange(reaction, {}))
                deleting();
        }
        std::function<void()> reaction;
    };
    Object& root = addRoot();
    auto& deleter = add<Deleter>(&root);
    Object& first = add(&root);
    Object& second = add(&root);
    Object& last = add(&root);
    deleter.reaction = [&] {
        destroy(first);
        destroy(second);
    };

    // The two siblings vanish while the root is still passing the message on; it must skip them
    // and still reach the last one.
    root.notify(kShowModalDialog);
    // An empty reaction proves that the deletion took place during the broadcast.
    EXPECT_FALSE(deleter.reaction);
    EXPECT_FALSE(last.isEnabled());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
