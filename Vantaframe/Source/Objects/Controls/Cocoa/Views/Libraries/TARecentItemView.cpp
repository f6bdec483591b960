#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemView.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Views/Tables/CollectionView+VantaframeAdditions.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemCells.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

/// The cells draw nothing to say that the grid has the keyboard, nor that one is chosen, and a ring within the grid
/// would lie over them: it goes round the whole panel, header and all, outside it.
class RingedGrid final : public CollectionView {
public:
    Rect focusRingMaskBounds() const override
    {
        const ScrollView* grid = enclosingScrollView();
        const View* panel = grid ? grid->superview() : nullptr;
        return panel ? panel->convertRectToView(panel->visibleRect(), this) : Rect();
    }
};

} // namespace

// The panel

TARecentItemView::TARecentItemView(const Rect& frame)
    : TakesEnabledState(frame)
    , mTitleView(std::make_shared<TARecentItemHeaderView>())
    , mGridView(std::make_shared<ScrollView>())
    , mCollectionView(std::make_shared<RingedGrid>())
{
    mTitleView->setAutoresizingMask(WidthSizable | MinYMargin);
    mGridView->setAutoresizingMask(WidthSizable | HeightSizable);
    mGridView->setHasVerticalScroller(true);
    mGridView->setAutohidesScrollers(true);
    mGridView->setDrawsBackground(false);
    mCollectionView->setAutoresizingMask(WidthSizable);
    mGridView->setDocumentView(mCollectionView);
    addSubview(mGridView);
    addSubview(mTitleView);
}

void TARecentItemView::setHeaderBackgroundColorStart(unsigned int pixel)
{
    mTitleView->setBackgroundColorStart(pixel);
    mHeaderBackgroundColorStart = pixel;
}

void TARecentItemView::setHeaderBackgroundColorEnd(unsigned int pixel)
{
    mTitleView->setBackgroundColorEnd(pixel);
    mHeaderBackgroundColorEnd = pixel;
}

void TARecentItemView::setLibraryPrototype(const std::shared_ptr<TARecentItemViewItem>& prototype)
{
    if (prototype == mPrototype)
        return;
    mPrototype = prototype;
    mCollectionView->setItemFactory(
        [prototype]() -> std::shared_ptr<CollectionViewItem> { return prototype ? prototype->copy() : nullptr; });
    // The items there are were made from the other prototype.
    const std::set<int> selection = mCollectionView->selectionIndexes();
    mCollectionView->setContent(mCollectionView->content());
    mCollectionView->setSelectionIndexes(selection);
    NotificationCenter::defaultCenter().post(TARecentItemViewPrototypeDidChange, this);
}

double TARecentItemView::desiredHeightForWidth(double width) const
{
    const auto count = static_cast<double>(mCollectionView->numberOfItems());
    const Size item = ardenix_itemSizeWithinLimits(
        *mCollectionView, mPrototype && mPrototype->view() ? mPrototype->view()->bounds().size : Size());

    // Without a width to share there is one column.
    int columns = width > 0 && item.width > 0 ? std::max(static_cast<int>(width / item.width), 1) : 1;
    if (const int most = mCollectionView->maxNumberOfColumns(); most > 0)
        columns = std::min(columns, most);
    double rows = std::ceil(count / columns);
    if (const int most = mCollectionView->maxNumberOfRows(); most > 0)
        rows = std::min(rows, static_cast<double>(most));
    return item.height * rows - mGridView->bounds().height() + bounds().height();
}

} // namespace Tavon::Ardenix
