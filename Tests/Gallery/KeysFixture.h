// The fixture of the tests of the gallery's keys: every panel shown, and what they need to find the views that take
// typing and to say which view has the keyboard.
#pragma once

#include "DataBinding/Client/TypedDataSource.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IFrameworkObject.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Testing {

class GalleryKeysTest : public GalleryTest {
protected:
    /// The objects under a root that show a field that takes typing, with their fields.
    using FieldObjects = std::vector<std::pair<Framework::IFrameworkObject*, Platform::TextField*>>;

    GalleryKeysTest();

    static void collectFieldObjects(Framework::IFrameworkObject& object, FieldObjects& found);
    static void collectFields(Framework::IFrameworkObject& object, std::vector<Platform::TextField*>& fields);
    /// The kind of view and where it lies in its window, or "no view".
    static std::string describe(const Platform::Responder* responder);

    std::vector<Platform::TextField*> fieldsOfThePanels();

    template <class T>
    DataBinding::TypedDataSource<T>& source(const char* name)
    {
        return *DataBinding::typedSource<T>(gallery.host().getDataSource(std::string(name), false));
    }

    /// Calls `check` with the window of each panel of each palette and dock of both stock layouts, with that panel in
    /// front, and with the panel, where its window has views that take typing.
    void forEachPanelOfBothStockLayouts(
        const std::function<void(Platform::Window&, Framework::IFrameworkObject&)>& check,
        const std::vector<std::size_t>& only = {0, 1});

    /// In each panel of the stock layout, one test a layout: a list that Tab reaches says at once that it has the
    /// keyboard, as every other view that Tab reaches does.
    void expectEveryViewThatTabReachesToShowThatItHasTheKeyboard(std::size_t layout);

    /// Gives the field the keyboard as a click does, and has what it shows replaced by what is typed.
    void retype(Platform::TextField& field, const Platform::String& text);

    User user;
};

} // namespace Tavon::Ardenix::Testing
