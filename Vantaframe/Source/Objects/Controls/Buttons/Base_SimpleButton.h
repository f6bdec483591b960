// A push button or an on/off button with a caption. A click writes the button's value into its data source, fires its
// event and runs its command, in that order. The source decides whether it shows pressed, so buttons with different
// values on one source are a radio group.
#pragma once

#include "DataBinding/Client/HeldValue.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class SimpleButton : public Object, public DataBinding::IEventSender, public IButton {
public:
    explicit SimpleButton(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void postCreate() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;

    /// May delete the button.
    virtual void onClick();
    DataBinding::IEvent* clickEvent() override { return &mClickEvent; }
    virtual void updateDataSource();

    virtual bool isToggled() const = 0;
    virtual void setToggled(bool toggled) = 0;

protected:
    DataBinding::Attribute<SimpleButtonStyle> mStyle{"style", SimpleButtonStyle::Normal, this};
    DataBinding::Attribute<bool> mToggle{"toggle", false, this};

private:
    static constexpr short kNoCommandId = -1;

    bool isPressedBy(const DataBinding::IDataSource* source) const;

    /// The button's value in a short or bool source. Without one, a bool source follows the toggle.
    short mCommandId = kNoCommandId;
    /// The button's value in a text source.
    std::string mCommand;
    /// Names one of the host's responders or, failing that, one of its commands.
    DataBinding::HeldValue<std::string> mOnClick;
    DataBinding::HeldValue<std::string> mClickCommand;
    DataBinding::EventClick mClickEvent;
};

} // namespace Tavon::Ardenix::Framework
