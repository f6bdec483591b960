// What the themed check box and radio button cells share: their colours, and a drawing that puts a shape of their own
// beside the standard title. Unless it is themed, such a cell draws as any button cell.
#pragma once

#include "Platform/Views/Controls/ButtonCell.h"

namespace Tavon::Ardenix::Platform {
class BezierPath;
}

namespace Tavon::Ardenix {

class TAThemedButtonCell : public Platform::ButtonCell {
public:
    using Color = Platform::Color;

    bool isThemed() const { return mThemed; }
    void setThemed(bool themed) { mThemed = themed; }

    // A null colour leaves its layer out. A new colour shows at the next redraw, and asks for none.
    const Color& backgroundColorStart() const { return mEnabledColors.fillStart; }
    void setBackgroundColorStart(const Color& color) { mEnabledColors.fillStart = color; }
    const Color& backgroundColorEnd() const { return mEnabledColors.fillEnd; }
    void setBackgroundColorEnd(const Color& color) { mEnabledColors.fillEnd = color; }
    const Color& bezelsColor() const { return mEnabledColors.border; }
    void setBezelsColor(const Color& color) { mEnabledColors.border = color; }
    const Color& checkMarkColor() const { return mEnabledColors.mark; }
    void setCheckMarkColor(const Color& color) { mEnabledColors.mark = color; }

    const Color& disabledBackgroundColorStart() const { return mDisabledColors.fillStart; }
    void setDisabledBackgroundColorStart(const Color& color) { mDisabledColors.fillStart = color; }
    const Color& disabledBackgroundColorEnd() const { return mDisabledColors.fillEnd; }
    void setDisabledBackgroundColorEnd(const Color& color) { mDisabledColors.fillEnd = color; }
    const Color& disabledBezelsColor() const { return mDisabledColors.border; }
    void setDisabledBezelsColor(const Color& color) { mDisabledColors.border = color; }
    const Color& disabledCheckMarkColor() const { return mDisabledColors.mark; }
    void setDisabledCheckMarkColor(const Color& color) { mDisabledColors.mark = color; }

    void drawWithFrame(const Platform::Rect& frame, Platform::View& view) override;

protected:
    /// Where the shape lies in the cell's frame, and how far the title keeps from it.
    struct Metrics {
        Platform::Point offset;
        double side;
        double gap;
    };

    virtual Metrics metrics() const = 0;
    virtual void drawShape(const Platform::Rect& square) const = 0;

    bool isRegularSize() const { return controlSize() == Platform::ControlSize::Regular; }
    /// Fills the outline with the gradient of the present state and strokes it.
    void drawOutline(const Platform::BezierPath& outline) const;
    /// Null when no mark is to be drawn.
    Color markColor() const;

private:
    struct Colors {
        Color fillStart;
        Color fillEnd;
        Color border;
        Color mark;

        bool operator==(const Colors&) const = default;
    };

    /// The shape as it lies in the top left corner of a flipped view.
    Platform::Image shapePicture(double scale) const;

    const Colors& colors() const { return isEnabled() ? mEnabledColors : mDisabledColors; }

    Colors mEnabledColors;
    Colors mDisabledColors;
    bool mThemed = false;
};

} // namespace Tavon::Ardenix
