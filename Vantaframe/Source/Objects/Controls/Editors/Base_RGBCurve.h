// A tone-curve editor. The curves are the host's: it publishes them as texts, and changes them when it hears of the
// user's picks and drags.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/FormatterObject.h"

#include <array>

namespace Tavon::Ardenix::Framework {

class RGBCurve : public Object, public FormatterObject, public DataBinding::IEventSender {
public:
    enum Setting { kColorSelect, kRedLine, kGreenLine, kBlueLine, kGrayLine, kSettingCount };

    explicit RGBCurve(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;

    /// Both fire an event, with y measured down from the top of the grid.
    virtual void PickCurveLine(int x, int y);
    virtual void OnMouseDrag(int x, int y);

protected:
    struct Entry {
        std::string name;
        /// Passes the source's changes to onSourceChanged().
        DataBinding::ReflectBinding<RGBCurve> listener;
    };

    std::array<Entry, kSettingCount> mEntries;

private:
    void initDataSource(const std::string& text, Entry& entry);

    DataBinding::EventLeftButtonDown mPickEvent;
    DataBinding::EventDrag mDragEvent;
    DataBinding::Attribute<std::string> mOnPickCurveLine{"onPickCurveLine", {}, this};
    DataBinding::Attribute<std::string> mOnMouseDrag{"onMouseDrag", {}, this};
};

} // namespace Tavon::Ardenix::Framework
