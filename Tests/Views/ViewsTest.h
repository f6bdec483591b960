/*
 * Gives the view and window tests a recording view and a fixture that shows a white 400 by 300
 * panel before each test. Probes made with `add()` write hooks and events into the fixture's diary
 * as "name what", and a note may set off a reaction. A test acts through `user` or on the objects
 * themselves, then compares the diary; `takeDiary()` also empties it for the next step.
 */
#pragma once

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Panel.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/User.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Platform {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Spot;

/// A view that fills itself with a colour and writes what happens to it into a diary.
class Probe : public View {
public:
    Probe(std::vector<std::string>& diary, std::string name, const Rect& frame)
        : View(frame)
        , mDiary(diary)
        , mName(std::move(name))
    {
    }

    bool isFlipped() const override { return flipped; }
    bool acceptsFirstResponder() const override { return takesKeys; }
    bool needsPanelToBecomeKey() const override { return takesKeys; }
    bool acceptsFirstMouse(const Event&) const override { return true; }

    bool becomeFirstResponder() override { return note("become"); }
    bool resignFirstResponder() override { return note("resign"); }
    void mouseDown(const Event& event) override { note("down", event); }
    void mouseDragged(const Event& event) override { lastEvent = event; }
    void mouseUp(const Event& event) override { note("up", event); }
    void mouseEntered(const Event& event) override { note("entered", event); }
    void mouseExited(const Event& event) override { note("exited", event); }
    void scrollWheel(const Event& event) override { note("wheel", event); }
    void cancelOperation() override { note("cancel"); }

    void keyDown(const Event& event) override
    {
        lastEvent = event;
        View::keyDown(event);
    }

    // It paints well beyond its bounds, which the clip must keep from showing.
    void drawRect(const Rect&) override
    {
        ++drawCount;
        rectFill(bounds().inset(-50, -50), color);
    }

    // Returns true so that the responder hooks can accept with it. The reaction runs from a copy,
    // so it may clear or replace its own entry in `reactions` while it runs.
    bool note(const std::string& what)
    {
        mDiary.push_back(mName + " " + what);
        if (const auto reaction = reactions.find(what); reaction != reactions.end())
            std::function(reaction->second)();
        return true;
    }

    Color color = Color::grayColor();
    bool flipped = false;
    bool takesKeys = false;
    std::map<std::string, std::function<void()>> reactions;
    Event lastEvent;
    int drawCount = 0;

private:
    void note(const std::string& what, const Event& event)
    {
        // Stored first, so that a reaction set off by the note already sees this event.
        lastEvent = event;
        note(what);
    }

    std::vector<std::string>& mDiary;
    std::string mName;
};

class ViewsTest : public testing::Test {
protected:
    static std::shared_ptr<Panel> showPanel(const Rect& frame)
    {
        auto panel = std::make_shared<Panel>(frame);
        panel->setBackgroundColor(Color::whiteColor());
        panel->orderFront();
        return panel;
    }

    template <typename V = Probe>
    std::shared_ptr<V> add(const std::shared_ptr<View>& parent, std::string name, const Rect& frame)
    {
        // `V` has to take Probe's constructor arguments, which is why derived probes say `using
        // Probe::Probe`.
        auto view = std::make_shared<V>(diary, std::move(name), frame);
        parent->addSubview(view);
        return view;
    }

    std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }

    // Declared before the window so that it is destroyed after it: probes hold a reference to the
    // diary and may still write while the window goes.
    std::vector<std::string> diary;
    Testing::User user;
    Application& application = Application::shared();
    std::shared_ptr<Panel> window = showPanel({100, 100, 400, 300});
    std::shared_ptr<View> content = window->contentView();
};

} // namespace Tavon::Ardenix::Platform
