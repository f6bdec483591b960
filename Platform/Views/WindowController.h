// Stands behind a window in the responder chain. The controller shares the window, which points back at it only while
// it lives.
#pragma once

#include "Platform/Views/Window.h"

namespace Tavon::Ardenix::Platform {

class WindowController : public Responder {
public:
    explicit WindowController(std::shared_ptr<Window> window = nullptr);
    ~WindowController() override;

    const std::shared_ptr<Window>& window() const { return mWindow; }
    /// Takes the window over from any other controller.
    void setWindow(std::shared_ptr<Window> window);

    void showWindow();
    void close();

private:
    std::shared_ptr<Window> mWindow;
};

} // namespace Tavon::Ardenix::Platform
