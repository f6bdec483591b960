/*
 * Turns the texts of the host's list into swatches for the adapter and passes presses back as a
 * click event. The click is connected in create(); postCreate() fills the strip first and listens
 * to the list after that, and a change of the list's items then rebuilds the whole set. Choosing
 * what fits is separate: filterSwatches() works from the item count alone and returns list
 * indices.
 */
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSwatchStrip.h"

#include "DataBinding/Client/EventArguments.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Public/IAppServices.h"

#include <algorithm>
#include <cwchar>

namespace Tavon::Ardenix::Framework {

namespace {

// With fewer slots the tail is the anchor alone; 6 slots give a tail of 2, the anchor and the last
// item.
constexpr int kMinimumSlotsForATail = 6;

/// Any length of text will do.
std::optional<std::uint32_t> colorIn(const std::wstring& text)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    if (std::swscanf(text.c_str(), L"R: %d, G: %d, B: %d", &red, &green, &blue) != 3)
        return std::nullopt;
    return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8
        | static_cast<std::uint32_t>(blue);
}

} // namespace

ColorSwatchStrip::ColorSwatchStrip(IFrameworkObject* parent)
    : Object(parent)
{
}

void ColorSwatchStrip::create()
{
    Object::create();
    if (!mOnClick.getValue().empty())
        _AppServices()->connectEvent(mOnClick.getValue(), &mClickEvent);
}

void ColorSwatchStrip::postCreate()
{
    // Both the base call and the first fill may end the strip's life, and mListChanges must not be
    // registered after that.
    const auto alive = livenessToken();
    Object::postCreate();
    if (!alive)
        return;
    if (DataBinding::IListDataSource* list = listSource()) {
        rebuildSwatches();
        if (alive)
            list->propertyChangedEvent()->registerForEvent(&mListChanges);
    }
}

void ColorSwatchStrip::onPropertyChanged(
    const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments)
{
    const auto* change = dynamic_cast<const DataBinding::PropertyChangedEventArgs*>(arguments);
    if (change && change->propertyName == DataBinding::PropertyNames::kList)
        rebuildSwatches();
}

void ColorSwatchStrip::onSwatchMouseDown(int index, bool commandDown)
{
    const DataBinding::IColorSwatchEventArgs arguments(!commandDown, index);
    mClickEvent.fireEvent(this, &arguments);
}

std::vector<int> ColorSwatchStrip::filterSwatches(int slots)
{
    std::vector<int> shown;
    const auto* list = dynamic_cast<DataBinding::ListDataSource<int>*>(listSource());
    if (!list)
        return shown;

    const int count = static_cast<int>(list->count());
    const int anchor = std::min(mBlackAnchor.getValue(), count - 1);
    // The tail includes the anchor, and the cap keeps the last items behind it. For 40 items,
    // anchor 34 and 12 slots it is min(4, 6) = 4, the head 8: indices 0 to 7, 34, and 37 to 39.
    const int tail = std::min(slots >= kMinimumSlotsForATail ? slots / 3 : 1, count - anchor);
    const int head = slots - tail;
    for (int index = 0; index < head; ++index)
        shown.push_back(index);
    shown.push_back(anchor);
    for (int index = count - tail + 1; tail >= 2 && index < count; ++index)
        shown.push_back(index);
    return shown;
}

void ColorSwatchStrip::rebuildSwatches()
{
    std::vector<ColorSwatchParams> swatches;
    if (const auto* list = dynamic_cast<DataBinding::ListDataSource<int>*>(listSource())) {
        for (std::size_t index = 0; index < list->count(); ++index) {
            std::wstring text = list->itemText(index);
            // An item whose text does not parse is skipped, yet later ones keep their list index,
            // which then differs from their place in the vector.
            if (const auto color = colorIn(text))
                swatches.push_back({*color, static_cast<int>(index), std::move(text)});
        }
    }
    feedSwatches(swatches);
}

DataBinding::IListDataSource* ColorSwatchStrip::listSource() const
{
    return dynamic_cast<DataBinding::IListDataSource*>(getDataSource());
}

} // namespace Tavon::Ardenix::Framework
