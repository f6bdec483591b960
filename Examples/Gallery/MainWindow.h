// The empty window in which an application would paint. It keeps the host's idea of the screen and of its own place up
// to date, and tells the framework when it moves, so that docks and bars can follow. The gallery owns it.
#pragma once

#include "Platform/Views/Window.h"

#include <memory>
#include <string>

namespace Tavon::Ardenix::Example {

class Gallery;

class MainWindow final : public Platform::WindowDelegate {
public:
    static std::shared_ptr<MainWindow> open(Gallery& gallery);
    explicit MainWindow(Gallery& gallery);

    Platform::Window& window() const { return *mWindow; }

private:
    void windowDidMove(Platform::Window&) override;
    void windowDidResize(Platform::Window&) override;
    void windowWillClose(Platform::Window&) override;

    void reportPlace() const;
    void broadcast(const std::string& message) const;

    Gallery& mGallery;
    std::shared_ptr<Platform::Window> mWindow;
};

} // namespace Tavon::Ardenix::Example
