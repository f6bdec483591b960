// A filled, outlined rectangle with an optional title along its top. Clicks go through it to whatever lies below,
// unless they hit one of its subviews.
#pragma once

#include "Platform/Graphics/Text.h"
#include "Platform/Views/Controls/BorderType.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

/// A primary box has the system's look; a custom one has the colours, the border and the corners it is given.
enum class BoxType { Primary = 0, Custom = 4 };

enum class TitlePosition { NoTitle = 0, AtTop = 2 };

class Box : public View {
public:
    explicit Box(const Rect& frame = {});

    void setBoxType(BoxType type) { change(mBoxType, type); }
    BorderType borderType() const { return mBorderType; }
    void setBorderType(BorderType type) { change(mBorderType, type); }
    double borderWidth() const { return mBorderWidth; }
    void setBorderWidth(double width) { change(mBorderWidth, width); }
    double cornerRadius() const { return mCornerRadius; }
    void setCornerRadius(double radius) { change(mCornerRadius, radius); }
    const Color& borderColor() const { return mBorderColor; }
    void setBorderColor(const Color& color) { change(mBorderColor, color); }
    const Color& fillColor() const { return mFillColor; }
    void setFillColor(const Color& color) { change(mFillColor, color); }

    const String& title() const { return mTitle; }
    void setTitle(const String& title) { change(mTitle, title); }
    void setTitlePosition(TitlePosition position) { change(mTitlePosition, position); }
    const Font& titleFont() const { return mTitleFont; }

    void setContentViewMargins(Size margins) { mMargins = margins; }
    /// Shrinks or grows the box around its subviews, which stay where they are on the screen.
    void sizeToFit();

    void drawRect(const Rect& dirtyRect) override;
    View* hitTest(Point point) override;

private:
    template <typename T>
    void change(T& member, const T& value)
    {
        member = value;
        setNeedsDisplay();
    }

    double titleHeight() const;
    double effectiveBorderWidth() const;
    Color titleColor() const;
    void drawTitle() const;

    String mTitle;
    Font mTitleFont = Font::systemFontForControlSize(ControlSize::Small);
    Color mBorderColor = Color::grayColor();
    Color mFillColor;
    Size mMargins{5, 5};
    double mBorderWidth = 1;
    double mCornerRadius = 0;
    BoxType mBoxType = BoxType::Primary;
    BorderType mBorderType = BorderType::LineBorder;
    TitlePosition mTitlePosition = TitlePosition::AtTop;
};

} // namespace Tavon::Ardenix::Platform
