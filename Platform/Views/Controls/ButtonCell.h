// The state and the drawing of a push button, a toggle button, a check box or a radio button.
#pragma once

#include "Platform/Views/Controls/Cell.h"
#include "Platform/Views/Controls/ImageScaling.h"

#include <optional>

namespace Tavon::Ardenix::Platform {

enum class ButtonType {
    /// Looks pressed while it is on.
    PushOnPushOff = 1,
    /// Shows its alternate image while it is on.
    Toggle = 2,
    /// A check box, or its two images if it has any.
    Switch = 3,
    /// A click only ever turns it on, and leaves its siblings as they are.
    Radio = 4,
    /// Never shows its state.
    MomentaryPushIn = 7,
};

/// A rounded bezel has the height of its control size; the square ones fill the frame.
enum class BezelStyle { Rounded = 1, RegularSquare = 2, ShadowlessSquare = 6 };

enum class ImagePosition { NoImage = 0, ImageOnly = 1, ImageLeft = 2 };

class ButtonCell : public Cell {
public:
    ButtonCell();

    /// Also sets the alignment that the type calls for.
    void setButtonType(ButtonType type);
    BezelStyle bezelStyle() const { return mBezelStyle; }
    void setBezelStyle(BezelStyle style) { change(mBezelStyle, style); }
    /// Switches and radio buttons have no bezel in any case.
    bool isBordered() const { return mBordered; }
    void setBordered(bool bordered) { change(mBordered, bordered); }
    /// Whether the cell looks like the button that Return presses.
    bool isDefault() const { return mIsDefault; }
    void setDefault(bool isDefault) { change(mIsDefault, isDefault); }

    ControlState state() const { return mState; }
    void setState(ControlState state) { change(mState, state); }
    /// The state that a click leads to.
    ControlState nextState() const;

    const String& title() const { return stringValue(); }
    /// Drops the attributes of an attributed title.
    void setTitle(const String& title);
    /// Until one is set, the title in the cell's font and the colour of its state.
    AttributedString attributedTitle() const;
    /// Takes the text, the font and the colour.
    void setAttributedTitle(const AttributedString& title);

    const Image& image() const { return mImage; }
    void setImage(const Image& image) { change(mImage, image); }
    void setAlternateImage(const Image& image) { change(mAlternateImage, image); }
    void setImagePosition(ImagePosition position) { change(mImagePosition, position); }
    void setImageScaling(ImageScaling scaling) { change(mImageScaling, scaling); }

    Size cellSize() const override;
    Rect drawingRectForBounds(const Rect& bounds) const override;
    virtual Rect titleRectForBounds(const Rect& bounds) const;

    void drawWithFrame(const Rect& frame, View& view) override;
    void drawInteriorWithFrame(const Rect& frame, View& view) override;
    /// Draws the title midway between the top and the bottom of the frame, and answers where.
    virtual Rect drawTitle(const AttributedString& title, const Rect& frame, View& view);

private:
    bool isCheckable() const { return mType == ButtonType::Switch || mType == ButtonType::Radio; }
    bool hasBezel() const { return mBordered && !isCheckable(); }
    bool showsIndicator() const { return isCheckable() && !mImage && !mAlternateImage; }
    double bezelMargin() const;
    Size imageSize() const;
    double imageAdvance() const;
    Rect bezelRect(const Rect& frame) const;
    void drawImage(const Rect& room) const;

    std::optional<TextAttributes> mTitleAttributes;
    Image mImage;
    Image mAlternateImage;
    ButtonType mType = ButtonType::MomentaryPushIn;
    BezelStyle mBezelStyle = BezelStyle::Rounded;
    ControlState mState = ControlState::Off;
    ImagePosition mImagePosition = ImagePosition::ImageLeft;
    ImageScaling mImageScaling = ImageScaling::ProportionallyDown;
    bool mBordered = true;
    bool mIsDefault = false;
};

} // namespace Tavon::Ardenix::Platform
