/*
 * Gives control tests a window, a simulated user and one action counter shared by the controls
 * that add() creates. Derived fixtures can call add() in their member initialisers, since these
 * base members are built first.
 */
#pragma once

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Panel.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Platform {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Spot;

/// A white key window to put controls in.
class ControlsTest : public testing::Test {
protected:
    ControlsTest()
    {
        window->setBackgroundColor(Color::whiteColor());
        window->makeKeyAndOrderFront();
    }

    // The application object is shared, so a main menu set by one test would otherwise still be
    // there in the next.
    ~ControlsTest() override { Application::shared().setMainMenu(nullptr); }

    /// Adds a view to the window. The actions of a control are counted.
    template <typename V, typename... Arguments>
    std::shared_ptr<V> add(const Rect& frame, Arguments... arguments)
    {
        auto view = std::make_shared<V>(frame, arguments...);
        if constexpr (std::derived_from<V, Control>)
            view->setAction([this] { ++actions; });
        window->contentView()->addSubview(view);
        return view;
    }

    // The half point aims at the middle of a pixel: (2, 7) is read at (2.5, 7.5).
    Color pixel(const View& view, Point point) { return user.pixel({view, point + Point(0.5, 0.5)}); }

    Testing::User user;
    int actions = 0;
    std::shared_ptr<Panel> window = std::make_shared<Panel>(Rect(100, 100, 400, 300));
};

} // namespace Tavon::Ardenix::Platform
