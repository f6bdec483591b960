// A text field with a magnifying glass and a button that empties it. It sends its action after every change.
#pragma once

#include "Platform/Views/Controls/TextField.h"

namespace Tavon::Ardenix::Platform {

class SearchFieldCell : public TextFieldCell {
public:
    SearchFieldCell();

    Rect searchButtonRectForBounds(const Rect& bounds) const;
    /// The button shows only while there is text.
    Rect cancelButtonRectForBounds(const Rect& bounds) const;

    Rect drawingRectForBounds(const Rect& bounds) const override;
    void drawInteriorWithFrame(const Rect& frame, View& view) override;
};

class SearchField : public TextField {
public:
    explicit SearchField(const Rect& frame = {});

    void mouseDown(const Event& event) override;

protected:
    void textDidChange() override;
    /// Escape empties the field, if there is anything in it.
    bool doCommand(EditingCommand command) override;

private:
    void clear();
};

} // namespace Tavon::Ardenix::Platform
