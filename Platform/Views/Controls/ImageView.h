// A control that shows a picture, faded while it is disabled. It is not flipped, and passes clicks on.
#pragma once

#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Controls/ImageScaling.h"

namespace Tavon::Ardenix::Platform {

enum class ImageFrameStyle { None = 0, GrayBezel = 2 };

enum class ImageAlignment { Center = 0, Top = 1, TopLeft = 2, Left = 4 };

class ImageView : public Control {
public:
    explicit ImageView(const Rect& frame = {});

    const Image& image() const { return mImage; }
    virtual void setImage(const Image& image);
    void setImageScaling(ImageScaling scaling);
    void setImageAlignment(ImageAlignment alignment);
    void setImageFrameStyle(ImageFrameStyle style);

    /// Where the picture is drawn.
    Rect imageRect() const;

    void drawRect(const Rect& dirtyRect) override;

private:
    Image mImage;
    ImageScaling mScaling = ImageScaling::ProportionallyDown;
    ImageAlignment mAlignment = ImageAlignment::Center;
    ImageFrameStyle mFrameStyle = ImageFrameStyle::None;
};

} // namespace Tavon::Ardenix::Platform
