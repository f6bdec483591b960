// The themed table of the channel list and of the image list, and its rows. It never takes the keyboard, and makes its
// window key when it is put into one.
#pragma once

#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Tables/TableView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAThemedTable.h"

namespace Tavon::Ardenix {

/// What the delegate of a themed table may say about the highlight of a selected cell, where the table draws its
/// cells itself. Without it the table highlights whole rows.
class TATableViewDelegate {
public:
    virtual ~TATableViewDelegate() = default;
    virtual bool tableViewShouldHightlightCellForTableColumn(const Platform::TableView& table, int column) = 0;
};

class TATableView : public TAThemedTable<Platform::TableView> {
public:
    TATableView() { setViewBased(true); }

protected:
    void highlightSelectionInClipRect(const Platform::Rect& rect) override;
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

protected:
    /// From the top of the frame to a point above its bottom.
    void _drawVerticalSeparator(const Platform::Rect& frame) const;

private:
    Platform::Color mSeparatorColor;
};

} // namespace Tavon::Ardenix
