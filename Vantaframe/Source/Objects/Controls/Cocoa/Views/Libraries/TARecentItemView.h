// The panel of the recent items: a header with the caption over a colour gradient, above a grid of item cells. The
// grid shows 36 x 36 icons in as many columns as fit, or a single column of 32-high rows.
#pragma once

#include "Platform/Graphics/Font.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Tables/CollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryHeaderView.h"

#include <string_view>

namespace Tavon::Ardenix {

class TARecentItemViewItem;

/// Posted with the panel as its object when the panel's items are made from another prototype.
inline constexpr std::string_view TARecentItemViewPrototypeDidChange = "TARecentItemViewPrototypeDidChange";

/// The library's header in the mini font, whose caption is the panel's title.
class TARecentItemHeaderView final : public TALibraryHeaderView {
public:
    TARecentItemHeaderView()
        : TALibraryHeaderView({}, Platform::Font::kMiniSystemFontSize)
    {
    }

    const Platform::String& title() const { return caption(); }
    void setTitle(const Platform::String& title) { setCaption(title); }
};

/// Disabled, it fades, header and items alike, and chooses nothing.
class TARecentItemView final : public TakesEnabledState<Platform::View> {
public:
    explicit TARecentItemView(const Platform::Rect& frame = {});

    TARecentItemHeaderView& titleView() const { return *mTitleView; }
    Platform::CollectionView& collectionView() const { return *mCollectionView; }
    /// Holds the grid, which scrolls when it is taller than the panel allows.
    Platform::ScrollView& gridView() const { return *mGridView; }

    unsigned int headerBackgroundColorStart() const { return mHeaderBackgroundColorStart; }
    void setHeaderBackgroundColorStart(unsigned int pixel);
    unsigned int headerBackgroundColorEnd() const { return mHeaderBackgroundColorEnd; }
    void setHeaderBackgroundColorEnd(unsigned int pixel);

    /// The grid's own height plus the header's, for the width.
    double desiredHeightForWidth(double width) const override;

    const std::shared_ptr<TARecentItemViewItem>& libraryPrototype() const { return mPrototype; }
    /// Has the grid make its items from the prototype, and says so, unless it already does.
    void setLibraryPrototype(const std::shared_ptr<TARecentItemViewItem>& prototype);

private:
    std::shared_ptr<TARecentItemHeaderView> mTitleView;
    std::shared_ptr<Platform::ScrollView> mGridView;
    std::shared_ptr<Platform::CollectionView> mCollectionView;
    std::shared_ptr<TARecentItemViewItem> mPrototype;
    unsigned int mHeaderBackgroundColorStart = 0;
    unsigned int mHeaderBackgroundColorEnd = 0;
};

} // namespace Tavon::Ardenix
