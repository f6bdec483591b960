// A text that shows its caption or a text source. It can be clicked, and it reports the mouse to its parent, so that it
// acts as one with the control that it names.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Controls/MouseResponder.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/FormatterObject.h"

namespace Tavon::Ardenix::Framework {

class Label : public Object, public FormatterObject, public DataBinding::IEventSender, public MouseResponder {
public:
    enum class HoverState { None, Over, Pressed };

    explicit Label(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    /// For a label that is built in code.
    virtual void create(const std::wstring& caption, const Utility::Rect& rect);
    void postCreate() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    bool validateRect(Utility::Rect& rect) override;
    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;
    Utility::IDrawingTraits* getTraits() const override { return const_cast<Label*>(this); }

    /// A size of 0 keeps the font. The options are added to the "text-style".
    virtual void setFontStyle(int size, Utility::TextAlignment::TextAlignmentOptions style) = 0;
    /// Whether a new caption is drawn at once.
    virtual bool isSynchronousUpdateMode() { return mSynchronousUpdates.getValue(); }

    /// This may delete the label.
    virtual void onClick();
    virtual void onMouseOver() { report(&MouseResponder::notify_onMouseOver); }
    virtual void onMouseLeave();
    virtual void onButtonDown() { report(&MouseResponder::notify_onButtonDown); }
    virtual void onButtonUp() { report(&MouseResponder::notify_onButtonUp); }

    void notify_onMouseOver(MouseResponder*) override { setHoverState(HoverState::Over); }
    void notify_onMouseLeave(MouseResponder*) override { setHoverState(HoverState::None); }
    void notify_onButtonDown(MouseResponder*) override { setHoverState(HoverState::Pressed); }
    void notify_onButtonUp(MouseResponder*) override { setHoverState(HoverState::Over); }
    void notify_onMouseClick(MouseResponder*) override {}

    /// Shrinks the font until the caption is likely to fit. It never grows beyond the element's "font-size".
    virtual void chooseBestFontSize(float width, float height);

protected:
    virtual void setHoverState(HoverState state);
    /// Whether a caption of that width takes more than one line.
    bool wraps(int captionWidth) const;

    HoverState mHoverState = HoverState::None;
    DataBinding::Attribute<std::string> mOnClick{"onClick", {}, this};
    DataBinding::Attribute<bool> mHotTrack{"hot-track", false, this};

private:
    /// Follows the "action-data-source" without displacing the label's own source.
    struct ActionListener : DataBinding::IDataListener {
        explicit ActionListener(Label& label)
            : mLabel(label)
        {
        }

        void onSourceChanged(const DataBinding::IDataSource* source) override { mLabel.onSourceChanged(source); }

        Label& mLabel;
    };

    void report(Notification notification);
    void writeActionSource();

    DataBinding::Attribute<std::string> mActionSourceName{"action-data-source", {}, this};
    DataBinding::Attribute<std::string> mExternDelay{"extern-delay", {}, this};
    DataBinding::Attribute<short> mDispatchIndex{"dispatch-index", -1, this};
    DataBinding::Attribute<bool> mRetainFocus{"retain-focus", true, this}; // Accepted, and without effect.
    DataBinding::Attribute<bool> mStatic{"static", false, this};
    DataBinding::Attribute<bool> mSynchronousUpdates{"synchronous-updates", false, this};

    float mLargestFontSize = 0;
    DataBinding::EventClick mClickEvent;
    /// The "onClick" text, if the host has no responder of that name.
    std::string mClickCommand;
    ActionListener mActionListener{*this};
};

} // namespace Tavon::Ardenix::Framework
