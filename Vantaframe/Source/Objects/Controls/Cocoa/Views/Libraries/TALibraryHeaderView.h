// The strip above the items of a library or of the recent items: a gradient from top to bottom under the name, in
// bold white and cut short at its end.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

class TALibraryHeaderView : public Platform::View {
public:
    static constexpr double kHeight = 18;
    static constexpr double kFontSize = 11;

    explicit TALibraryHeaderView(const Platform::Rect& frame = {}, double fontSize = kFontSize);

    // Pixels whose low 24 bits are 0xRRGGBB; drawn opaque.
    unsigned int backgroundColorStart() const { return mBackgroundColorStart; }
    void setBackgroundColorStart(unsigned int pixel);
    unsigned int backgroundColorEnd() const { return mBackgroundColorEnd; }
    void setBackgroundColorEnd(unsigned int pixel);
    const Platform::String& caption() const { return mCaption; }
    void setCaption(const Platform::String& caption);

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    double mFontSize;
    unsigned int mBackgroundColorStart = 0;
    unsigned int mBackgroundColorEnd = 0;
    Platform::String mCaption;
};

} // namespace Tavon::Ardenix
