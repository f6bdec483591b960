// The gallery as one object: the example host, a main window, and the framework running on both. It runs no loop of its
// own, so a test starts it just as main() does. There is one at a time.
#pragma once

#include "Examples/Host/Host.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IVantaframe.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Example {

class MainWindow;
class PlainWindow;

class Gallery {
public:
    /// Builds and shows the whole UI. Settings, layouts and presets are kept in `userFolder`.
    explicit Gallery(const std::string& userFolder);
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;
    /// Ends the framework, which saves the layout.
    ~Gallery();

    Host& host() { return mHost; }
    Framework::IVantaframe& framework() { return *mFramework; }
    Platform::Window& mainWindow();

    /// Loads one more UI file and shows its objects; a control that has no window is given one. False when it does not
    /// load or builds nothing.
    bool showUI(const std::string& path);
    /// The same for a file that the user named, and when it shows nothing, one line that says why.
    bool openUI(const std::string& path);

    /// Makes an object for an exhibit, such as the model behind its sources. It outlives every control.
    template <class T, class... Arguments>
    T& keep(Arguments&&... arguments)
    {
        const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        mKept.push_back(object);
        return *object;
    }

    /// Runs when the main window closes.
    std::function<void()> onQuit;

private:
    void loadResources();
    void showInWindow(Framework::IFrameworkObject& object);
    /// Whether the file was read at all, and how many objects it showed.
    std::pair<bool, std::size_t> showObjectsOf(const std::string& path);

    Host mHost;
    Framework::IVantaframe* mFramework;
    std::shared_ptr<MainWindow> mMainWindow;
    std::vector<std::unique_ptr<PlainWindow>> mPlainWindows;
    std::vector<std::shared_ptr<void>> mKept;
};

} // namespace Tavon::Ardenix::Example
