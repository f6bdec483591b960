/*
 * Ties a search field to the model of its search box. The field's action sends the text on as the
 * query, while doCommand() catches Escape and Down to close the results or to move the keyboard
 * into their list. That list belongs to the window of the model's flyout and is looked up afresh
 * for the command, so no pointer to it is kept.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Popups/TASearchBoxController.h"

#include "Platform/Foundation/String.h"
#include "Platform/Views/Tables/TableView.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_SearchBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
constexpr Rect kInitialFrame{0, 0, 160, 22};

/// The first list in the view, in the order of the tree.
TableView* firstListIn(View& view)
{
    if (auto* list = dynamic_cast<TableView*>(&view))
        return list;
    for (const auto& subview : view.subviews()) {
        if (TableView* list = firstListIn(*subview))
            return list;
    }
    return nullptr;
}

} // namespace

void TASearchBoxController::loadView()
{
    mField = std::make_shared<FadesWhileDisabled<SearchField>>(kInitialFrame);
    mField->setAction({retain(this), &TASearchBoxController::updateFilter});
    // shared_from_this() needs a shared_ptr that already owns the controller, so this could not be
    // done in the constructor.
    mField->setDelegate(std::dynamic_pointer_cast<TextFieldDelegate>(shared_from_this()));
    mField->setPlaceholderString(emptySearchBoxString());
    // A radius of 0, which is also the answer without a model, leaves the field's bezel as it is.
    if (cornerRadius() > 0.0f)
        mField->cell().setBezelStyle(TextFieldBezelStyle::Rounded);
    setView(mField);
}

// True means that the command has been dealt with here; false leaves it to the field, as for Down
// while no results are visible or their list is empty.
bool TASearchBoxController::doCommand(TextField&, EditingCommand command)
{
    auto* model = adapter();
    Framework::IFrameworkObject* results = model ? model->flyout() : nullptr;
    const auto* adapted = dynamic_cast<Framework::Cocoa::ICocoaObject*>(results);
    Window* shown = adapted ? adapted->window() : nullptr;
    // As with a list that pops up under a field, Escape first closes the results; the next one gives the edit up.
    if (command == EditingCommand::CancelOperation && results && results->isVisible()) {
        model->onCloseFlyoutEvent(nullptr, nullptr);
        return true;
    }
    if (command != EditingCommand::MoveDown || !results || !results->isVisible() || !shown || !shown->contentView())
        return false;
    const auto list = retain(firstListIn(*shown->contentView()));
    if (!list || list->numberOfRows() == 0)
        return false;
    // Together with the retained list, this keeps the results alive until the method returns,
    // whatever the change of key window sets off.
    const auto held = retain(shown);
    list->setSelectsOnReturn(true);
    held->makeKeyWindow();
    held->makeFirstResponder(list.get());
    // With nothing selected, row 0 is chosen. If row 3 is selected already it stays row 3, so this
    // first Down enters the list without moving on.
    list->selectRowForKeyboard(list->selectedRowIndexes().empty() ? 0 : list->selectedRow());
    if (auto* box = dynamic_cast<Framework::Cocoa::SearchBox*>(model))
        box->resultsTookTheKeyboard();
    return true;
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
