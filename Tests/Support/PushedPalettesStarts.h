// The fixture of the tests of the palettes that the program moves: the gallery started afresh, as at a first start, on
// screens of the test's choice, as often as a test needs.
#pragma once

#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

class PushedPalettesStarts : public ::testing::Test {
protected:
    ~PushedPalettesStarts() override { gallery.reset(); }

    /// As at a first start, on one screen of that size and scale.
    void start(const Platform::Rect& desktop, double scale = 1)
    {
        gallery.reset();
        userFiles.emplace();
        // The screens that the last start replaced come back first.
        screens.cancel();
        screens = Platform::Screen::replaceScreens({{desktop, desktop, scale}});
        gallery.emplace(userFiles->path());
        user.settle();
    }

    void loadStock(const std::wstring& name)
    {
        loadStockLayout(name, [this] { user.settle(); });
    }

    User user;
    Platform::Handle screens;
    std::optional<TemporaryFolder> userFiles;
    std::optional<Example::Gallery> gallery;
};

} // namespace Tavon::Ardenix::Testing
