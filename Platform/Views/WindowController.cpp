/*
 * Keeps a shared window and the window's plain pointer back to its controller in step, both
 * changed in setWindow().
 */
#include "Platform/Views/WindowController.h"

namespace Tavon::Ardenix::Platform {

WindowController::WindowController(std::shared_ptr<Window> window)
{
    setWindow(std::move(window));
}

WindowController::~WindowController()
{
    setWindow(nullptr);
}

void WindowController::setWindow(std::shared_ptr<Window> window)
{
    // A window since taken by another controller keeps that one's pointer; clearing it unchecked
    // would unhook the new holder.
    if (mWindow && mWindow->mController == this)
        mWindow->mController = nullptr;
    mWindow = std::move(window);
    if (mWindow)
        mWindow->mController = this;
}

void WindowController::showWindow()
{
    if (mWindow)
        mWindow->makeKeyAndOrderFront();
}

void WindowController::close()
{
    if (mWindow)
        mWindow->close();
}

} // namespace Tavon::Ardenix::Platform
