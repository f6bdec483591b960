#include "Examples/Gallery/Gallery.h"

#include "DataBinding/Client/EventResponder.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/MainWindow.h"
#include "Examples/Host/PlainWindow.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/StringTable.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Tavon::Ardenix::Example {

namespace {

/// Turns the run loop until the window manager has framed the window, for a second at most: the palettes of the first
/// layout are placed clear of its title bar and menu bar, which a layout chosen later finds where they stay.
void awaitFrame(Platform::Window& window)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (window.isVisible() && !window.titleBarHeight() && std::chrono::steady_clock::now() < end) {
        Platform::Application::shared().runLoopOneStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

Gallery::Gallery(const std::string& userFolder)
    : mHost(GALLERY_RESOURCES, userFolder)
    , mFramework(CreateUserExperience(&mHost))
{
    mHost.holdIgnoredValues();
    loadResources();
    mMainWindow = MainWindow::open(*this);
    awaitFrame(mMainWindow->window());

    for (const auto& [name, exhibit] : Exhibit::all())
        exhibit->prepare(*this);
    mFramework->ItemFactory()->initialize();
    for (const auto& [name, exhibit] : Exhibit::all()) {
        if (exhibit->start)
            exhibit->start(*this);
    }
    mFramework->ItemFactory()->notify(Framework::Messages::kApplication_FinishedLoading);
    // What the start made of the settings is told as one.
    mHost.tellIgnoredValuesLeftOut();
}

Gallery::~Gallery()
{
    mPlainWindows.clear();
    EndUserExperience();
    // The newest first, since it may refer to an older one.
    while (!mKept.empty())
        mKept.pop_back();
}

Platform::Window& Gallery::mainWindow()
{
    return mMainWindow->window();
}

void Gallery::loadResources()
{
    for (const auto& file : Utility::FileIterator::List(mHost.uiPath("Strings")))
        mHost.stringTable()->load(file, false, false);
    for (const auto& file : Utility::FileIterator::List(mHost.uiPath("Defaults")))
        mHost.loadDefaults(file.GetUTF8());
}

namespace {

/// Ends the run of a dialog of a UI file once OK or Cancel has answered it, and closes it, as its owner would.
class DialogAnswer final : public DataBinding::EventResponder {
public:
    explicit DialogAnswer(Framework::IDialog& dialog)
        : mDialog(&dialog)
    {
    }

    void onEvent(
        const DataBinding::IEvent*, const DataBinding::IEventSender*, const DataBinding::IEventArguments*) override
    {
        mDialog->endNonModal();
        mDialog->hide();
    }

private:
    Framework::IDialog* mDialog;
};

} // namespace

bool Gallery::showUI(const std::string& path)
{
    return showObjectsOf(path).second > 0;
}

bool Gallery::openUI(const std::string& path)
{
    // The factory tells why a file that is there cannot be read, but passes over one that is not there, as it may an
    // include that a host leaves out.
    if (!mHost.fileExists(path)) {
        Platform::log("The UI file \"" + path + "\" is not shown: it does not exist.");
        return false;
    }
    const auto [read, shown] = showObjectsOf(path);
    if (read && shown == 0)
        Platform::log("The UI file \"" + path + "\" is not shown: it holds nothing that can be shown.");
    return shown > 0;
}

std::pair<bool, std::size_t> Gallery::showObjectsOf(const std::string& path)
{
    auto& factory = *Framework::ItemFactory::instance();
    const auto earlier = factory.topLevelObjects();
    if (!factory.load(path, true, nullptr))
        return {false, 0};

    auto loaded = factory.topLevelObjects();
    loaded.remove_if([&](const auto* object) { return std::ranges::find(earlier, object) != earlier.end(); });
    for (auto* object : loaded) {
        object->flow();
        if (!object->isVisible())
            object->show();
        showInWindow(*object);
    }
    return {true, loaded.size()};
}

void Gallery::showInWindow(Framework::IFrameworkObject& object)
{
    // A dialog shows as a host shows one that leaves the start running: in front of the palettes, with the keyboard,
    // until it is answered.
    if (auto* dialog = dynamic_cast<Framework::IDialog*>(&object)) {
        auto& answer = keep<DialogAnswer>(*dialog);
        dialog->doNonModal(&answer, &answer);
        return;
    }
    const auto* control = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&object);
    if (!control)
        return;
    if (auto* window = control->window()) {
        window->orderFront();
        return;
    }

    const Utility::Rect rect = object.getObjectRect();
    const bool hasSize = rect.width > 0 && rect.height > 0;
    auto& parent = *mPlainWindows.emplace_back(
        std::make_unique<PlainWindow>(hasSize ? Platform::Size(rect.width, rect.height) : PlainWindow::kFrame.size));
    parent.window()->setTitle(object.getCaption());
    parent.window()->center();
    parent.adopt(object);
    object.move(0, 0);
    parent.open();
}

} // namespace Tavon::Ardenix::Example
