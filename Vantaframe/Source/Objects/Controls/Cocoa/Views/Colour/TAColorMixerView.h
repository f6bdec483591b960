// The pad of the colour mixer: the background, the picture that its data source gives, and a grey frame. It passes
// the mouse on to its delegate in its own coordinates, and asks for the pointer's moves while the pointer is over it.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <optional>

namespace Tavon::Ardenix {

class TAColorMixerView;

class TAColorMixerDelegate {
public:
    virtual ~TAColorMixerDelegate() = default;

    virtual void colorMixerMouseDownAtPoint(TAColorMixerView& view, Platform::Point point) = 0;
    virtual void colorMixerMouseUpAtPoint(TAColorMixerView& view, Platform::Point point) = 0;
    virtual void colorMixerMouseDraggedAtPoint(TAColorMixerView& view, Platform::Point point) = 0;
    virtual void colorMixerMouseMoveAtPoint(TAColorMixerView& view, Platform::Point point) = 0;
    virtual void colorMixerMouseEntered(TAColorMixerView& view, Platform::Point point) = 0;
};

class TAColorMixerDataSource {
public:
    virtual ~TAColorMixerDataSource() = default;

    virtual Platform::Image mixerForColorMixer(TAColorMixerView& view) = 0;
};

class TAColorMixerView : public TakesEnabledState<Platform::View>,
                         public Platform::HasDelegate<TAColorMixerDelegate>,
                         public Platform::HasDataSource<TAColorMixerDataSource> {
public:
    explicit TAColorMixerView(const Platform::Rect& frame = {});

    const Platform::Color& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const Platform::Color& color);

    bool acceptsFirstResponder() const override { return isEnabled(); }
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;
    void updateTrackingAreas() override;

    void mouseEntered(const Platform::Event& event) override;
    void mouseMoved(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;

private:
    void report(
        void (TAColorMixerDelegate::*message)(TAColorMixerView&, Platform::Point), const Platform::Event& event);

    Platform::Color mBackgroundColor = Platform::Color::whiteColor();
    bool mWasAcceptingMouseEvents = false;
    /// The cursor that the pointer brought in, shown again when it leaves. It is kept here rather than pushed, since
    /// the tool's cursor, set by number while the pointer is over the pad, would go under a pushed one.
    std::optional<Platform::Cursor> mCursorBefore;
};

} // namespace Tavon::Ardenix
