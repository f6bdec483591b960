// How the tests of what a modal dialog disables in the gallery measure it: the brightness, contrast and marks of what
// a control shows.
#pragma once

#include "DataBinding/Client/DataSource.h"
#include "Platform/Qt/Views/ModalShade.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Window.h"
#include "Platform/Web/WebView.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_WebView.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"
#include "Vantakit/Public/StringUtility.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Tavon::Ardenix::Testing {

inline double brightness(const Platform::Color& color)
{
    return std::max({color.red(), color.green(), color.blue()});
}

/// The brightest of the pixels that a control shows.
inline double brightestOf(User& user, Framework::IFrameworkObject& control)
{
    double brightest = 0;
    for (int y = 1; y < control.getObjectRect().height; y += 2) {
        for (int x = 1; x < control.getObjectRect().width; x += 2)
            brightest = std::max(brightest, brightness(user.pixel(Spot(control, Platform::Point(x, y)))));
    }
    return brightest;
}

/// How far the darkest and the brightest pixels within a button's bezel lie apart: its title against its face.
inline double titleAgainstFace(User& user, Framework::IFrameworkObject& button)
{
    double darkest = 1, brightest = 0;
    const Utility::Rect frame = button.getObjectRect();
    for (int y = 5; y < frame.height - 5; ++y) {
        for (int x = 8; x < frame.width - 8; ++x) {
            const double shown = brightness(user.pixel(Spot(button, Platform::Point(x, y))));
            darkest = std::min(darkest, shown);
            brightest = std::max(brightest, shown);
        }
    }
    return brightest - darkest;
}

/// How far, on average, what a control shows stands out from the background beneath it.
inline double contrastOf(User& user, Framework::IFrameworkObject& control, double background)
{
    constexpr int step = 3;
    double sum = 0;
    int count = 0;
    for (int y = 1; y < control.getObjectRect().height; y += step) {
        for (int x = 1; x < control.getObjectRect().width; x += step, ++count)
            sum += std::abs(brightness(user.pixel(Spot(control, Platform::Point(x, y)))) - background);
    }
    return count ? sum / count : 0;
}

/// How far the strongest marks in a control (its texts, icons and selection: the top twentieth of its pixels) stand
/// out from the background at the spot given, leaving out the scroller along its right side.
inline double marksOf(User& user, Framework::IFrameworkObject& control, Platform::Point empty)
{
    const double background = brightness(user.pixel(Spot(control, empty)));
    std::vector<double> apart;
    for (int y = 1; y < control.getObjectRect().height - 1; y += 2) {
        for (int x = 1; x < control.getObjectRect().width - 18; x += 2)
            apart.push_back(std::abs(brightness(user.pixel(Spot(control, Platform::Point(x, y)))) - background));
    }
    std::sort(apart.begin(), apart.end(), std::greater<>());
    const std::size_t top = std::max<std::size_t>(apart.size() / 20, 1);
    double sum = 0;
    for (std::size_t at = 0; at < top && at < apart.size(); ++at)
        sum += apart[at];
    return sum / static_cast<double>(top);
}

/// How far the strongest marks of a control (the top twentieth of its pixels) stand out from the panel beneath it.
inline double strongestMarksOf(User& user, Framework::IFrameworkObject& control, double background)
{
    std::vector<double> apart;
    for (int y = 1; y < control.getObjectRect().height; y += 2) {
        for (int x = 1; x < control.getObjectRect().width; x += 2)
            apart.push_back(std::abs(brightness(user.pixel(Spot(control, Platform::Point(x, y)))) - background));
    }
    std::sort(apart.begin(), apart.end(), std::greater<>());
    const std::size_t top = std::max<std::size_t>(apart.size() / 20, 1);
    double sum = 0;
    for (std::size_t at = 0; at < top && at < apart.size(); ++at)
        sum += apart[at];
    return sum / static_cast<double>(top);
}

inline Framework::IFrameworkObject& objectById(Framework::IItemFactory& factory, const char* id)
{
    auto* found = factory.findObjectById(id);
    if (!found)
        throw std::runtime_error(std::string("The gallery has no object \"") + id + "\"");
    return *found;
}

} // namespace Tavon::Ardenix::Testing
