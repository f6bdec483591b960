// The themed outline of the layer list, and its rows. The outline hands the clicks on a row to its delegate before it
// selects anything, so that the host can refuse them, draws the selection of a cell-based outline in its own way, and
// makes its window key when it is put into one.
// The rows paint the selection as a gradient, a line beside the eye and a coloured bar for each level of nesting.
#pragma once

#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Tables/OutlineView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAThemedTable.h"

namespace Tavon::Ardenix {

class TAOutlineView;

/// Asked by the outline; each answer by default lets the outline go on as a plain one would.
class TAOutlineViewDelegate {
public:
    virtual ~TAOutlineViewDelegate() = default;

    /// Comes first on a press on a row. True: the press is fully handled.
    virtual bool handleChordedLeftClickForEvent(
        const Platform::Event&, const Platform::OutlineItem&, bool /*control*/, bool /*shift*/, bool /*option*/)
    {
        return false;
    }
    /// False drops the press before it can change the selection.
    virtual bool acceptSelectionChangeForEvent(const Platform::Event&, const Platform::OutlineItem&) { return true; }
    /// False: no context menu at all.
    virtual bool shouldProcessContextMenuForEvent(const Platform::Event&) { return true; }
    /// True: the delegate has dealt with the right click, and no menu shows. The cell is null where there is none.
    virtual bool handleContextMenu(const Platform::Event&, const Platform::OutlineItem&, TAOutlineView&,
        Platform::TableCellView* /*cell*/, const Platform::Rect& /*cellFrame*/)
    {
        return false;
    }
    /// Whether the selection shows in this cell. Silence leaves the cell to the outline's standard highlight.
    virtual std::optional<bool> shouldHightlightCellForTableColumn(
        TAOutlineView&, int /*column*/, const Platform::OutlineItem&)
    {
        return std::nullopt;
    }
};

/// What a layer row asks of its outline to draw the bars of its nesting.
class TALayerRowViewDelegate {
public:
    virtual ~TALayerRowViewDelegate() = default;

    virtual Platform::Size intercellSpacing() const = 0;
    virtual int levelForItem(const Platform::OutlineItem& item) const = 0;
    virtual double indentationPerLevel() const = 0;
    virtual double baseDisclosureWidth() const = 0;
};

/// Never takes the keyboard, and lets Select All pass it by.
class TAOutlineView : public TAThemedTable<Platform::OutlineView>, public TALayerRowViewDelegate {
public:
    TAOutlineView();

    double baseDisclosureWidth() const override { return mBaseDisclosureWidth; }
    void setBaseDisclosureWidth(double width) { mBaseDisclosureWidth = width; }

    /// Redraws one item.
    void issueItemReload(const Platform::OutlineItem& item) { reloadItem(item); }

    Platform::Size intercellSpacing() const override { return OutlineView::intercellSpacing(); }
    int levelForItem(const Platform::OutlineItem& item) const override { return OutlineView::levelForItem(item); }
    double indentationPerLevel() const override { return OutlineView::indentationPerLevel(); }

    Platform::Rect frameOfCell(int column, int row) const override;
    /// A disabled outline takes no press: no row, eye, lock, name or thumbnail in it answers one.
    void mouseDown(const Platform::Event& event) override;
    /// A row is only ever moved.
    Platform::DragOperation draggingSourceOperationMask() const override { return Platform::DragOperation::Move; }
    std::shared_ptr<Platform::Menu> menuForEvent(const Platform::Event& event) override;

protected:
    void highlightSelectionInClipRect(const Platform::Rect& rect) override;
    void drawGridInClipRect(const Platform::Rect& rect) override;

private:
    std::shared_ptr<TAOutlineViewDelegate> layerDelegate() const;

    /// Shown for a right click that the delegate has dealt with.
    std::shared_ptr<Platform::Menu> mEmptyMenu;
    double mBaseDisclosureWidth = 16;
};

/// A row of the layer list. The colours of the selection and of the nesting bars are shared by all rows.
class TALayerRowView : public Platform::TableRowView {
public:
    /// Where the line between the eye and the rest of the row lies.
    static constexpr double kSeparatorX = 18.5;
    /// Where the first nesting bar starts.
    static constexpr double kGroupBarsX = 19;

    static void setGroupColorCycle(std::vector<Platform::Color> colors) { sGroupColors = std::move(colors); }
    static void setSelectionStartColor(const Platform::Color& color) { sSelectionStart = color; }
    static void setSelectionEndColor(const Platform::Color& color) { sSelectionEnd = color; }

    /// The row's layer or group.
    const Platform::OutlineItem& representedObject() const { return mItem; }
    void setRepresentedObject(Platform::OutlineItem item) { mItem = std::move(item); }
    void setDelegate(std::weak_ptr<TALayerRowViewDelegate> delegate) { mDelegate = std::move(delegate); }
    void setVerticalSeparatorColor(const Platform::Color& color) { mSeparatorColor = color; }

    void drawRect(const Platform::Rect& dirtyRect) override;

protected:
    void drawSelectionInRect(const Platform::Rect& dirtyRect) override;

private:
    void drawVerticalSeparator(const Platform::Rect& frame) const;
    void drawGroupIndicatorWithFrame(const Platform::Rect& frame) const;

    static inline std::vector<Platform::Color> sGroupColors;
    static inline Platform::Color sSelectionStart;
    static inline Platform::Color sSelectionEnd;

    Platform::OutlineItem mItem;
    std::weak_ptr<TALayerRowViewDelegate> mDelegate;
    Platform::Color mSeparatorColor;
};

} // namespace Tavon::Ardenix
