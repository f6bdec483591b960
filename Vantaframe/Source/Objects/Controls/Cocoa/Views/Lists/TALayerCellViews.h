// The three cells of a layer row: the eye, the thumbnails with the name, and the lock with the icon of the layer's
// kind. Each shows the wrapper that it was last given, which it does not keep alive, and reports the user's edits to
// its delegate; a press on a thumbnail goes to the wrapper directly.
#pragma once

#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Tables/TableRowView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Images/TABorderedImageView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListNameField.h"

namespace Tavon::Ardenix {

class TALayerListItem;
class TALayerDetailCellView;
class TALayerVisibilityCellView;
class TALayerLockingCellView;

class TALayerDetailTextFieldDelegate {
public:
    virtual ~TALayerDetailTextFieldDelegate() = default;
    virtual void textChangedTo(const Platform::String& text) = 0;
};

class TALayerDetailCellViewDelegate {
public:
    virtual ~TALayerDetailCellViewDelegate() = default;
    virtual void detailCellViewDidChangeNameTo(TALayerDetailCellView& cell, const Platform::String& name) = 0;
};

class TALayerVisibilityCellViewDelegate {
public:
    virtual ~TALayerVisibilityCellViewDelegate() = default;
    virtual void visibilityCellViewDidChangeTo(TALayerVisibilityCellView& cell, bool visible) = 0;
};

class TALayerLockingCellViewDelegate {
public:
    virtual ~TALayerLockingCellViewDelegate() = default;
    virtual void lockingCellViewDidChangeTo(TALayerLockingCellView& cell, bool locked) = 0;
};

/// The name of a layer. The end of an edit reports the text, changed or not, and nothing else.
class TALayerDetailTextField : public TAListNameField {
public:
    TALayerDetailTextField();

    void setLayerDelegate(std::weak_ptr<TALayerDetailTextFieldDelegate> delegate) { mDelegate = std::move(delegate); }

protected:
    void textDidEndEditing(Platform::Responder* nextResponder) override;

private:
    std::weak_ptr<TALayerDetailTextFieldDelegate> mDelegate;
};

class TALayerDetailCellView : public Platform::TableCellView, public TALayerDetailTextFieldDelegate {
public:
    /// The part of the row that a press reached.
    struct Frames {
        Platform::Rect preview;
        Platform::Rect mask;
        Platform::Rect name;
    };

    TALayerDetailCellView();

    /// The previews are always on here; the flag only matters to the lock cells.
    static void setPreviewsVisible(bool) {}

    bool editableName() const { return mEditableName; }
    void setEditableName(bool editable);
    void setDelegate(std::weak_ptr<TALayerDetailCellViewDelegate> delegate) { mDelegate = std::move(delegate); }
    const std::weak_ptr<TALayerListItem>& representedObject() const { return mItem; }
    void setRepresentedObject(const std::shared_ptr<TALayerListItem>& item);
    void setSelectedItemTextColor(const Platform::Color& color) { mSelectedItemTextColor = color; }
    void setNormalTextColor(const Platform::Color& color) { mNormalTextColor = color; }

    TALayerDetailTextField& nameTextField() const { return *mNameTextField; }
    TABorderedImageView& previewImageView() const { return *mPreviewImageView; }
    TABorderedImageView& layerMaskImageView() const { return *mLayerMaskImageView; }

    /// Where the parts of the cell lie, for a cell at `interior`.
    Frames framesForInteriorFrame(const Platform::Rect& interior) const;
    /// After a press at `point` in a cell at `cellFrame`, both in the outline's coordinates, hands the focus to the
    /// layer or to its mask if a thumbnail was hit.
    void handleMouseDown(Platform::Point point, const Platform::Rect& cellFrame);
    /// Whether the event lies on the mask's thumbnail of a cell at `cellFrame` in `view`.
    bool layerMaskHitTest(
        const Platform::Event& event, const Platform::View& view, const Platform::Rect& cellFrame) const;

    void textChangedTo(const Platform::String& text) override;
    void setBackgroundStyle(Platform::BackgroundStyle style) override;
    void setFrame(const Platform::Rect& frame) override;

private:
    void doLayout();
    void layerItemChanged();

    std::shared_ptr<TALayerDetailTextField> mNameTextField = std::make_shared<TALayerDetailTextField>();
    std::shared_ptr<TABorderedImageView> mPreviewImageView = std::make_shared<TABorderedImageView>();
    std::shared_ptr<TABorderedImageView> mLayerMaskImageView = std::make_shared<TABorderedImageView>();
    std::weak_ptr<TALayerDetailCellViewDelegate> mDelegate;
    std::weak_ptr<TALayerListItem> mItem;
    Platform::Color mSelectedItemTextColor;
    Platform::Color mNormalTextColor;
    bool mEditableName = false;
};

/// The eye. Its on state shows the open eye.
class TALayerVisibilityCellView : public Platform::TableCellView {
public:
    TALayerVisibilityCellView();
    ~TALayerVisibilityCellView() override { mButton->setAction({}); }

    bool visibility() const { return mVisibility; }
    void setVisibility(bool visible);
    void setDelegate(std::weak_ptr<TALayerVisibilityCellViewDelegate> delegate) { mDelegate = std::move(delegate); }
    Platform::Button& layerVisibilityButton() const { return *mButton; }

    void visibilityButtonAction();

protected:
    void frameDidChange() override { mButton->setFrame(bounds()); }

private:
    std::shared_ptr<Platform::Button> mButton = std::make_shared<Platform::Button>();
    std::weak_ptr<TALayerVisibilityCellViewDelegate> mDelegate;
    bool mVisibility = false;
};

/// The lock, and above it the icon of the layer's kind while the previews show.
class TALayerLockingCellView : public Platform::TableCellView {
public:
    static constexpr double kSide = 16;

    TALayerLockingCellView();
    ~TALayerLockingCellView() override { mLockButton->setAction({}); }

    /// For every lock cell of every layer list.
    static void setPreviewsVisible(bool visible) { sPreviewsVisible = visible; }

    void setDelegate(std::weak_ptr<TALayerLockingCellViewDelegate> delegate) { mDelegate = std::move(delegate); }
    void setRepresentedObject(const std::shared_ptr<TALayerListItem>& item);
    Platform::Button& lockButton() const { return *mLockButton; }
    Platform::ImageView& layerTypeImageView() const { return *mLayerTypeImageView; }

    void lockButtonAction();

protected:
    void layout() override;

private:
    Platform::Rect lockFrameForInteriorFrame(const Platform::Rect& interior) const;
    Platform::Rect layerTypeFrameForInteriorFrame(const Platform::Rect& interior) const;
    void layerItemChanged();

    static inline bool sPreviewsVisible = true;

    std::shared_ptr<Platform::Button> mLockButton = std::make_shared<Platform::Button>();
    std::shared_ptr<Platform::ImageView> mLayerTypeImageView = std::make_shared<Platform::ImageView>();
    std::weak_ptr<TALayerLockingCellViewDelegate> mDelegate;
    std::weak_ptr<TALayerListItem> mItem;
};

} // namespace Tavon::Ardenix
