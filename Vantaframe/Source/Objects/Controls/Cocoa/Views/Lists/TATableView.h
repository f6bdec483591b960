// The themed table of the channel list and of the image list, and its rows. It never takes the keyboard.
#pragma once

#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Tables/TableView.h"

namespace Tavon::Ardenix {

class TATableView : public Platform::TableView {
public:
    TATableView() { setViewBased(true); }

    // The gradient from the top to the bottom shows once both are set.
    void setBackgroundColorStart(const Platform::Color& color) { mBackgroundStart = color; }
    void setBackgroundColorEnd(const Platform::Color& color) { mBackgroundEnd = color; }

    bool acceptsFirstResponder() const override { return false; }

protected:
    void drawBackgroundInClipRect(const Platform::Rect& rect) override;

private:
    Platform::Color mBackgroundStart;
    Platform::Color mBackgroundEnd;
};

/// Shows the selection as a gradient, whose colours all rows of the class `Row` share.
template <class Row>
class TAGradientRowView : public Platform::TableRowView {
public:
    static void setSelectionStartColor(const Platform::Color& color) { sStart = color; }
    static void setSelectionEndColor(const Platform::Color& color) { sEnd = color; }

protected:
    void drawSelectionInRect(const Platform::Rect&) override
    {
        if (sStart && sEnd && selectionHighlightStyle() != Platform::SelectionHighlightStyle::None)
            Platform::Gradient(sStart, sEnd).drawInRect(bounds(), 90);
    }

private:
    static inline Platform::Color sStart;
    static inline Platform::Color sEnd;
};

class TAImageListRowView : public TAGradientRowView<TAImageListRowView> {};

/// Has a line between the eye and the icon.
class TAChannelRowView : public TAGradientRowView<TAChannelRowView> {
public:
    static constexpr double kSeparatorX = 18;

    void setVerticalSeparatorColor(const Platform::Color& color) { mSeparatorColor = color; }
    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    Platform::Color mSeparatorColor;
};

} // namespace Tavon::Ardenix
