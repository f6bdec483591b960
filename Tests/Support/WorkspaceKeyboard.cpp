// The keyboard stays with a view that shows, and Tab goes round the views that take typing.
#include "Tests/Support/WorkspaceInvariants.h"
#include "Tests/Support/WorkspaceInvariantsShared.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAEditGradientView.h"

#include <set>
#include <typeinfo>

namespace Tavon::Ardenix::Testing::WorkspaceInvariants {

using namespace Shared;
using Platform::View;
using Platform::Window;

std::vector<std::string> theKeyboardIsHeld()
{
    Window* key = Platform::Application::shared().keyWindow();
    if (!key)
        return {};
    const auto* view = dynamic_cast<View*>(key->firstResponder());
    if (!view)
        return {};
    if (view->window() != key || view->isHiddenOrHasHiddenAncestor())
        return {"The keyboard is with a view that is hidden or not in the key window at " + describe(key->frame())
            + ": a " + typeid(*view).name() + " at " + describe(view->convertRectToView(view->bounds(), nullptr))};
    return {};
}

std::vector<std::string> tabGoesRoundTheKeyViews(const std::function<void()>& pressTab)
{
    // A menu of the bar does not block, and takes every key while it is open: the user closes it before pressing Tab.
    dismissMenu();
    Window* key = Platform::Application::shared().keyWindow();
    if (!key || !key->contentView())
        return {};
    // The end of an edit may rebuild the rows of a list, whose fields are then new views in the old places: a view is
    // known by its kind and its place.
    const auto knownAs = [](const View& view) {
        return std::string(typeid(view).name()) + " at " + describe(view.convertRectToView(view.bounds(), nullptr));
    };
    const auto loop = [&] {
        std::set<std::string> views;
        for (const View* view : key->keyViewLoop())
            views.insert(knownAs(*view));
        return views;
    };
    // The gradient editor steps through its stops by Tab, and keeps the keyboard until a click takes it elsewhere.
    if (dynamic_cast<const TAEditGradientView*>(key->firstResponder()))
        key->makeFirstResponder(nullptr);

    // What an edit ends may also move or show views that take typing, as a panel does that grows: the round then
    // starts again, from where the keyboard is, a few times at most.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        const std::set<std::string> keyViews = loop();
        if (keyViews.empty())
            return {};
        const auto* first = dynamic_cast<const View*>(key->firstResponder());
        const std::string start = first ? knownAs(*first) : std::string();
        std::set<std::string> visited;
        std::string now;
        bool changed = false;
        for (std::size_t press = 0; press < keyViews.size() && !changed; ++press) {
            pressTab();
            if (Platform::Application::shared().keyWindow() != key)
                return {"Tab took the keyboard out of the window at " + describe(key->frame())};
            if (loop() != keyViews) {
                changed = true;
                continue;
            }
            const auto* holder = dynamic_cast<const View*>(key->firstResponder());
            // An edit puts the field's editor in front of the field.
            while (holder && !keyViews.contains(knownAs(*holder)))
                holder = holder->superview();
            if (!holder) {
                const auto* responder = key->firstResponder();
                const auto* view = dynamic_cast<const View*>(responder);
                return {"Tab number " + std::to_string(press + 1) + " gave the keyboard to "
                    + (responder == key ? std::string("the window itself")
                            : view      ? knownAs(*view)
                                        : std::string(typeid(*responder).name()))
                    + ", which takes no typing, in the window at " + describe(key->frame())};
            }
            now = knownAs(*holder);
            visited.insert(now);
        }
        if (changed)
            continue;
        if (visited.size() != keyViews.size()) {
            std::string missed;
            for (const std::string& view : keyViews) {
                if (!visited.contains(view))
                    missed += (missed.empty() ? "" : "; ") + view;
            }
            return {"Tab reached " + std::to_string(visited.size()) + " of the " + std::to_string(keyViews.size())
                + " views that take typing in the window at " + describe(key->frame()) + ", and not " + missed};
        }
        if (keyViews.contains(start) && now != start)
            return {"Tab went round the window at " + describe(key->frame()) + " from " + start + " to " + now};
        return {};
    }
    return {"The views that take typing in the window at " + describe(key->frame()) + " changed in each of "
        + std::to_string(kRounds) + " rounds of Tab"};
}

} // namespace Tavon::Ardenix::Testing::WorkspaceInvariants
