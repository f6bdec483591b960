// Builds the search field of a search box and hands every change of its text to the model as the new query. Down
// in the field takes the keyboard to the results, where Return picks the one chosen with the keys.
#pragma once

#include "Platform/Views/Controls/SearchField.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"

namespace Tavon::Ardenix {

/// What the search field needs of the one that works it.
class TASearchBoxDelegate {
public:
    virtual ~TASearchBoxDelegate() = default;

    virtual void searchBoxQueryUpdated(const Platform::String& query) = 0;
    /// The hint in the empty field.
    virtual Platform::String emptySearchBoxString() const = 0;
};

class TASearchBoxController : public Platform::ViewController,
                              public ControllerOf<Framework::SearchBox>,
                              public TASearchBoxDelegate,
                              public Platform::TextFieldDelegate {
public:
    using ControllerOf::ControllerOf;

    /// Null before the view is loaded.
    Platform::SearchField* searchField() const { return mField.get(); }

    /// The field's action.
    void updateFilter(Platform::Control& sender);
    void searchBoxQueryUpdated(const Platform::String& query) override;
    Platform::String emptySearchBoxString() const override;
    float cornerRadius() const;
    bool doCommand(Platform::TextField& field, Platform::EditingCommand command) override;

private:
    void loadView() override;

    std::shared_ptr<Platform::SearchField> mField;
};

} // namespace Tavon::Ardenix
