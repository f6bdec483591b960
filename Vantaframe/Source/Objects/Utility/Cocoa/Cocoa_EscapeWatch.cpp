#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Utility/EscapeWatch.h"

#include <algorithm>
#include <vector>

namespace Tavon::Ardenix::Framework {

namespace {

using Closer = std::shared_ptr<std::function<bool()>>;

/// The watches, oldest first, and the one monitor that serves them while there are any.
struct Watches {
    std::vector<Closer> closers;
    Platform::Handle monitor;
};

Watches& watches()
{
    static Watches all;
    return all;
}

bool isPlainEscape(const Platform::Event& key)
{
    using namespace Platform;
    return key.keyCode == KeyCode::Escape
        && !key.hasModifier(kShiftKeyMask | kControlKeyMask | kOptionKeyMask | kCommandKeyMask);
}

/// An edit that has changed the text takes Escape for itself, to give the change up. A field that keeps the keyboard
/// with its text as it was lets Escape close the window of the moment.
bool isEditing()
{
    const Platform::Window* key = Platform::Application::shared().keyWindow();
    const auto* field = key ? dynamic_cast<const Platform::TextField*>(key->firstResponder()) : nullptr;
    return field && field->hasChangedText();
}

/// Answers whether the key may go on.
bool offerEscape(const Platform::Event& key)
{
    if (!isPlainEscape(key) || isEditing())
        return true;
    // A closer may end its own watch, or others.
    const std::vector<Closer> asked = watches().closers;
    return std::none_of(asked.rbegin(), asked.rend(), [](const Closer& close) { return (*close)(); });
}

class CocoaEscapeWatch final : public EscapeWatch {
public:
    explicit CocoaEscapeWatch(std::function<bool()> close)
        : mClose(std::make_shared<std::function<bool()>>(std::move(close)))
    {
        Watches& all = watches();
        all.closers.push_back(mClose);
        if (!all.monitor)
            all.monitor = Platform::Application::shared().addLocalMonitor(
                Platform::eventMask(Platform::EventType::KeyDown), offerEscape);
    }

    ~CocoaEscapeWatch() override
    {
        Watches& all = watches();
        std::erase(all.closers, mClose);
        if (all.closers.empty())
            all.monitor.cancel();
    }

private:
    Closer mClose;
};

} // namespace

std::unique_ptr<EscapeWatch> watchForEscape(std::function<bool()> close)
{
    return std::make_unique<CocoaEscapeWatch>(std::move(close));
}

} // namespace Tavon::Ardenix::Framework
