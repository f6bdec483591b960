/*
 * Keeps one pointer state for the whole process: the current cursor, the cursors to come back to,
 * and a count of hides. Changes to it go to the window system through show(), which passes null
 * while the pointer is hidden.
 */
#include "Platform/Views/Cursor.h"

#include "Platform/Views/Internal/WindowSystem.h"

#include <utility>
#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

struct Pointer {
    Cursor current;
    std::vector<Cursor> stack;
    int hideCount = 0;

    void show() const { WindowSystem::showCursor(hideCount > 0 ? nullptr : &current); }
};

Pointer& pointer()
{
    static Pointer instance;
    return instance;
}

} // namespace

Cursor::Cursor(Image image, Point hotSpot)
    : mShape(image ? Shape::Picture : Shape::Arrow)
    , mImage(std::move(image))
    , mHotSpot(hotSpot)
{
}

Cursor Cursor::currentCursor()
{
    return pointer().current;
}

void Cursor::set() const
{
    if (std::exchange(pointer().current, *this) != *this)
        pointer().show();
}

void Cursor::push() const
{
    // The stack holds what was current before, not the cursor being pushed.
    pointer().stack.push_back(pointer().current);
    set();
}

void Cursor::pop()
{
    auto& stack = pointer().stack;
    if (stack.empty())
        return;
    // set() reads the cursor in place, so it must run before the element is removed.
    stack.back().set();
    stack.pop_back();
}

void Cursor::setUnderPushed() const
{
    if (pointer().stack.empty())
        set();
    else
        pointer().stack.front() = *this;
}

void Cursor::hide()
{
    if (++pointer().hideCount == 1)
        pointer().show();
}

void Cursor::unhide()
{
    // A surplus call stops at isHidden(), so the count cannot fall below 0.
    if (isHidden() && --pointer().hideCount == 0)
        pointer().show();
}

bool Cursor::isHidden()
{
    return pointer().hideCount > 0;
}

} // namespace Tavon::Ardenix::Platform
