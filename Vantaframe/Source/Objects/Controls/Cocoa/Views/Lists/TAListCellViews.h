// The cells of the channel list and of the image list. Each follows the item that it was last given.
#pragma once

#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Controls/ImageView.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Tables/TableRowView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Lists/TAListItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListNameField.h"

namespace Tavon::Ardenix {

/// Toggles between the channel list's two eyes.
class TAVisibilityButton : public Platform::Button {
public:
    explicit TAVisibilityButton(const Platform::Rect& frame = {});

    void initImages();
};

class TAListCellView : public Platform::TableCellView {
public:
    void setItem(std::shared_ptr<TAListItem> item);

protected:
    virtual void showItem(const TAListItem& item) = 0;

    std::shared_ptr<TAListItem> mItem;

private:
    Platform::Handle mItemObserver;
};

class TAIconCellView : public TAListCellView {
public:
    TAIconCellView() { addSubview(mImageView); }

protected:
    void showItem(const TAListItem& item) override { mImageView->setImage(item.icon()); }
    void frameDidChange() override { mImageView->setFrame(bounds()); }

private:
    std::shared_ptr<Platform::ImageView> mImageView = std::make_shared<Platform::ImageView>();
};

/// Its item is a TAChannelItem.
class TAVisibilityCellView : public TAListCellView {
public:
    TAVisibilityCellView();
    ~TAVisibilityCellView() override { mButton->setAction({}); }

    TAVisibilityButton& button() const { return *mButton; }

protected:
    void showItem(const TAListItem& item) override;
    void frameDidChange() override { mButton->setFrame(bounds()); }

private:
    std::shared_ptr<TAVisibilityButton> mButton = std::make_shared<TAVisibilityButton>();
};

/// Shows the name, and renames the item if its text field has been made editable.
class TAChannelDetailCellView : public TAListCellView, public Platform::TextFieldDelegate {
public:
    TAChannelDetailCellView();

    Platform::TextField& textField() const { return *mTextField; }
    void setNormalTextColor(const Platform::Color& color) { mNormalTextColor = color; }
    void setSelectedItemTextColor(const Platform::Color& color) { mSelectedTextColor = color; }

    void setBackgroundStyle(Platform::BackgroundStyle style) override;
    void controlTextDidEndEditing(Platform::TextField& field, Platform::Responder*) override;

protected:
    void showItem(const TAListItem& item) override;
    void frameDidChange() override;

private:
    std::shared_ptr<TAListNameField> mTextField =
        std::make_shared<TAListNameField>(Platform::Rect{}, std::make_shared<Platform::TextFieldCell>());
    Platform::Color mNormalTextColor;
    Platform::Color mSelectedTextColor;
};

/// The image list names its detail cell by its own kind.
using TAImageListDetailCellView = TAChannelDetailCellView;

} // namespace Tavon::Ardenix
