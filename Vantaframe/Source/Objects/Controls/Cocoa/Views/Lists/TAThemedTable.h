// What the themed table of the item lists and the themed outline of the layer list share. Either draws a gradient
// behind its rows once both colours are set, fills the cells its delegate picks with its highlight colour, fades its
// rows while disabled and never takes the keyboard; put into a window, it makes that window key.
#pragma once

#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <set>

namespace Tavon::Ardenix {

template <class Base>
class TAThemedTable : public Base {
public:
    using Base::Base;

    // The gradient from the top to the bottom shows once both are set.
    void setBackgroundColorStart(const Platform::Color& color) { mBackgroundStart = color; }
    void setBackgroundColorEnd(const Platform::Color& color) { mBackgroundEnd = color; }
    /// Of the cells that the delegate wants highlighted; the platform's highlight until the owner sets another.
    const Platform::Color& highlightColor() const { return mHighlightColor; }
    void setHighlightColor(const Platform::Color& color) { mHighlightColor = color; }

    /// Columns out of range are left alone. The set is only kept: nothing draws a border for it.
    void setTableColumnAsBordered(int column, bool bordered)
    {
        if (column < 0 || column >= this->numberOfColumns())
            return;
        if (bordered)
            mBorderedColumns.insert(column);
        else
            mBorderedColumns.erase(column);
    }
    const std::set<int>& borderedColumns() const { return mBorderedColumns; }
    bool isColumnBordered(int column) const { return mBorderedColumns.contains(column); }

    /// Disabled, its rows fade over its own background.
    void setEnabled(bool enabled) override
    {
        Base::setEnabled(enabled);
        this->setSubviewsAlphaValue(enabled ? 1 : DisabledLook::kDisabledAlpha);
    }

    bool acceptsFirstResponder() const override { return false; }

    void viewDidMoveToWindow() override
    {
        if (Platform::Window* shown = this->window())
            shown->makeKeyWindow();
    }

protected:
    void drawBackgroundInClipRect(const Platform::Rect& rect) override
    {
        if (mBackgroundStart && mBackgroundEnd)
            Platform::Gradient(mBackgroundStart, mBackgroundEnd).drawInRect(this->bounds(), 90);
        else
            Base::drawBackgroundInClipRect(rect);
    }

private:
    Platform::Color mBackgroundStart;
    Platform::Color mBackgroundEnd;
    Platform::Color mHighlightColor = Platform::Color::highlightColor();
    std::set<int> mBorderedColumns;
};

} // namespace Tavon::Ardenix
