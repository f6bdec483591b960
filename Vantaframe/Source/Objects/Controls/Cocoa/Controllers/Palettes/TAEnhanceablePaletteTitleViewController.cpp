#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAEnhanceablePaletteTitleViewController.h"

#include "Platform/Views/Window.h"

namespace Tavon::Ardenix {

using Platform::Rect;
using Platform::TextField;
using Platform::View;

namespace {

constexpr Rect kFrame{0, 0, 200, 24};
// Both leave room for the close button and the gear.
constexpr Rect kFieldFrame = kFrame.inset(20, 2);
constexpr Rect kLabelFrame = kFrame.inset(20, 5);

/// Only the text field takes presses. The others go to the header behind, which moves and collapses the palette.
class TitleView final : public View {
public:
    using View::View;

    View* hitTest(Platform::Point point) override
    {
        View* hit = View::hitTest(point);
        return hit && hit->acceptsFirstResponder() ? hit : nullptr;
    }
};

} // namespace

TAEnhanceablePaletteTitleViewController::TAEnhanceablePaletteTitleViewController()
    : mTitleLabel(TextField::label({}, kLabelFrame))
    , mTitleTextField(std::make_shared<TextField>(kFieldFrame))
{
    mTitleLabel->setTextColor(Platform::Color::whiteColor());
    // A title longer than the header is shown cut short with an ellipsis, as the painter may name a palette at length.
    mTitleLabel->cell().setLineBreakMode(Platform::LineBreakMode::TruncatingTail);
    mTitleTextField->setHidden(true);
}

void TAEnhanceablePaletteTitleViewController::loadView()
{
    const auto titleView = std::make_shared<TitleView>(kFrame);
    for (const auto& field : {mTitleLabel, mTitleTextField}) {
        field->setFont(Platform::Font::systemFontOfSize(Platform::Font::kSmallSystemFontSize));
        field->setAlignment(Platform::TextAlignment::Center);
        field->setAutoresizingMask(View::WidthSizable);
        titleView->addSubview(field);
    }
    setView(titleView);
}

void TAEnhanceablePaletteTitleViewController::setPaletteTitle(const Platform::String& title)
{
    mTitleLabel->setStringValue(title);
    mTitleTextField->setStringValue(title);
}

void TAEnhanceablePaletteTitleViewController::startRename()
{
    Platform::Window* window = view()->window();
    if (!window)
        return;
    mTitleTextField->setHidden(false);
    mTitleTextField->setDelegate(Platform::retain(this));
    mTitleLabel->setHidden(true);
    window->makeKeyWindow();
    window->makeFirstResponder(mTitleTextField.get());
}

void TAEnhanceablePaletteTitleViewController::endRename()
{
    // First, since hiding the field ends its edit, and the title is to be reported once.
    mTitleTextField->setDelegate({});
    const Platform::String title = mTitleTextField->stringValue();
    mTitleLabel->setStringValue(title);
    showTitle();
    if (const auto listener = delegate())
        listener->paletteTitleDidChanged(title);
}

void TAEnhanceablePaletteTitleViewController::showTitle()
{
    mTitleTextField->setHidden(true);
    mTitleLabel->setHidden(false);
}

void TAEnhanceablePaletteTitleViewController::controlTextDidEndEditing(TextField& field, Responder* nextResponder)
{
    if (&field == mTitleTextField.get() && nextResponder != &field)
        endRename();
}

bool TAEnhanceablePaletteTitleViewController::doCommand(TextField& field, Platform::EditingCommand command)
{
    if (&field != mTitleTextField.get() || command != Platform::EditingCommand::CancelOperation)
        return false;
    // As a rename in a list ends: the earlier title comes back, and the keyboard leaves the field.
    mTitleTextField->setDelegate({});
    mTitleTextField->abortEditing();
    showTitle();
    return true;
}

} // namespace Tavon::Ardenix
