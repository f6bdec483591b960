#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Popups/TASearchBoxController.h"

#include "Platform/Foundation/String.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
constexpr Rect kInitialFrame{0, 0, 160, 22};
} // namespace

void TASearchBoxController::loadView()
{
    mField = std::make_shared<SearchField>(kInitialFrame);
    mField->setAction({retain(this), &TASearchBoxController::updateFilter});
    mField->setPlaceholderString(emptySearchBoxString());
    if (cornerRadius() > 0.0f)
        mField->cell().setBezelStyle(TextFieldBezelStyle::Rounded);
    setView(mField);
}

void TASearchBoxController::updateFilter(Control& sender)
{
    if (auto* field = dynamic_cast<SearchField*>(&sender))
        searchBoxQueryUpdated(field->stringValue());
}

void TASearchBoxController::searchBoxQueryUpdated(const String& query)
{
    if (auto* model = adapter())
        model->SearchQueryUpdated(query.wide());
}

String TASearchBoxController::emptySearchBoxString() const
{
    auto* model = adapter();
    return model ? String(model->GetSearchBoxEmptyText()) : String();
}

float TASearchBoxController::cornerRadius() const
{
    auto* model = adapter();
    return model ? model->appCornerRadius() : 0.0f;
}

} // namespace Tavon::Ardenix
