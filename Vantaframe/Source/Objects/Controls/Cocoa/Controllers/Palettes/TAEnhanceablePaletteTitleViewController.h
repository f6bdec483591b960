// The title in the header of an enhanced palette: a label, and in its place a text field while the user renames the
// palette. The frame view owns the controller.
#pragma once

#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/ViewController.h"

namespace Tavon::Ardenix {

class TAEnhanceablePaletteTitleViewControllerDelegate {
public:
    virtual ~TAEnhanceablePaletteTitleViewControllerDelegate() = default;

    virtual void paletteTitleDidChanged(const Platform::String& title) = 0;
};

class TAEnhanceablePaletteTitleViewController final
    : public Platform::ViewController,
      public Platform::TextFieldDelegate,
      public Platform::HasDelegate<TAEnhanceablePaletteTitleViewControllerDelegate> {
public:
    TAEnhanceablePaletteTitleViewController();

    const Platform::TextField& titleLabel() const { return *mTitleLabel; }
    const Platform::TextField& titleTextField() const { return *mTitleTextField; }
    void setPaletteTitle(const Platform::String& title);

    void startRename();
    void endRename();
    void controlTextDidEndEditing(Platform::TextField& field, Responder* nextResponder) override;
    /// Escape gives the rename up: the title stays as it was, and the palette is told nothing.
    bool doCommand(Platform::TextField& field, Platform::EditingCommand command) override;

private:
    void loadView() override;
    void showTitle();

    std::shared_ptr<Platform::TextField> mTitleLabel;
    std::shared_ptr<Platform::TextField> mTitleTextField;
};

} // namespace Tavon::Ardenix
