// Measuring and drawing text in one style.
#pragma once

#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Font.h"

namespace Tavon::Ardenix::Platform {

enum class TextAlignment { Left = 0, Right = 1, Center = 2, Natural = 4 };

/// What happens to a line that is wider than its rectangle.
enum class LineBreakMode {
    WordWrapping = 0,
    CharWrapping = 1,
    Clipping = 2,
    TruncatingHead = 3,
    TruncatingTail = 4,
    TruncatingMiddle = 5,
};

struct TextAttributes {
    Font font{};
    /// Text without a colour is black.
    Color foregroundColor{};
    TextAlignment alignment = TextAlignment::Natural;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrapping;

    bool operator==(const TextAttributes&) const = default;
};

/// The size that the text takes without a width limit, fractions kept. Only line breaks in the text start a new line;
/// an empty text is one line high.
Size sizeWithAttributes(const String& text, const TextAttributes& attributes);

/// The size that the text takes when drawn into a rectangle of the given width.
Size boundingSize(const String& text, double width, const TextAttributes& attributes);

/// Draws into the current context, from the top of `rect` as it is seen and clipped to it.
void drawInRect(const String& text, const Rect& rect, const TextAttributes& attributes);

/// Draws without a width limit; `origin` is the origin of the text's bounding box.
void drawAtPoint(const String& text, Point origin, const TextAttributes& attributes);

/// A text together with its style. A value.
struct AttributedString {
    String string{};
    TextAttributes attributes{};

    Size size() const { return sizeWithAttributes(string, attributes); }
    void drawInRect(const Rect& rect) const { Platform::drawInRect(string, rect, attributes); }
    void drawAtPoint(Point origin) const { Platform::drawAtPoint(string, origin, attributes); }

    bool operator==(const AttributedString&) const = default;
};

} // namespace Tavon::Ardenix::Platform
