// The keywords of enumerations and flag sets. Matching is case-sensitive, and every text reads as some value.

#include "common/include/TavPref/Conversion.h"

#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/TextAlignment.h"

#include <span>
#include <string_view>

namespace Tavon::Ardenix::TavPref::Detail {

using namespace Framework;
using DataBinding::LibraryDisplayMode::DisplayParams;
using DataBinding::LibraryDisplayMode::Mode;
using Utility::TextAlignment;

namespace {

// Turns enumeration values and flag sets into words and back, driven by constant tables that serve
// both directions. Types with one choice go through valueOf() and keywordOf(), which compare the
// whole text or the whole value. Anchor, dock and visibility flags are gathered by flagsOf() from
// words found within the text, and a text alignment takes one word from each of three groups. A
// window style is split into "key:word;" items before its words are looked at. No state is kept
// between calls, but the order of rows matters, because the searches stop at the first match and
// the first row doubles as the written default.
template <class T>
struct Keyword {
    std::wstring_view text;
    T value;
};

// The first keyword of a table is also written for any value that has none of its own.

constexpr Keyword<SimpleButtonStyle> kButtonStyles[] = {
    {L"normal", SimpleButtonStyle::Normal},
    {L"bevel", SimpleButtonStyle::Bevel},
    {L"square", SimpleButtonStyle::Square},
};

constexpr Keyword<ThumbOrientation> kThumbOrientations[] = {
    {L"flat", ThumbOrientation::Flat},
    {L"top", ThumbOrientation::Top},
    {L"bottom", ThumbOrientation::Bottom},
    {L"left", ThumbOrientation::Left},
    {L"right", ThumbOrientation::Right},
};

// FlowDirection::None, which an unknown text reads as, has no row under that name. A row added
// here is picked up by reading and writing alike.
constexpr Keyword<FlowDirection> kFlowDirections[] = {
    {L"left-to-right", FlowDirection::LeftToRight},
    {L"top-to-bottom", FlowDirection::TopToBottom},
    {L"counter-clockwise", FlowDirection::CounterClockwise},
    {L"clockwise", FlowDirection::Clockwise},
    {L"auto", FlowDirection::Auto},
    {L"equal-vertical", FlowDirection::EqualVertical},
    {L"equal-horizontal", FlowDirection::EqualHorizontal},
    {L"fill", FlowDirection::Fill},
    {L"right-to-left", FlowDirection::RightToLeft},
    {L"grid", FlowDirection::Grid},
};

constexpr Keyword<ControlSizes> kControlSizes[] = {
    {L"normal", ControlSizes::Normal},
    {L"mini", ControlSizes::Mini},
    {L"small", ControlSizes::Small},
    {L"size-to-fit", ControlSizes::SizeToFit},
    {L"toolbox", ControlSizes::Toolbox},
};

constexpr Keyword<ImageAlignOptions> kImageAlignments[] = {
    {L"center", ImageAlignOptions::Center},
    {L"top", ImageAlignOptions::Top},
    {L"top-left", ImageAlignOptions::TopLeft},
    {L"top-right", ImageAlignOptions::TopRight},
    {L"left", ImageAlignOptions::Left},
    {L"bottom", ImageAlignOptions::Bottom},
    {L"bottom-left", ImageAlignOptions::BottomLeft},
    {L"bottom-right", ImageAlignOptions::BottomRight},
    {L"right", ImageAlignOptions::Right},
};

constexpr Keyword<ImageScaleOptions> kImageScalings[] = {
    {L"none", ImageScaleOptions::None},
    {L"proportionally", ImageScaleOptions::Proportionally},
    {L"independently", ImageScaleOptions::Independently},
};

constexpr Keyword<ButtonType> kButtonTypes[] = {
    {L"ok", ButtonType::Ok},
    {L"cancel", ButtonType::Cancel},
};

// Only the four sides are looked for inside a longer text. "none", "h-center" and "v-center" count
// only when they are the whole text.
constexpr Keyword<AnchorStyle> kAnchorStyles[] = {
    {L"none", AnchorStyle::None},
    {L"top", AnchorStyle::Top},
    {L"left", AnchorStyle::Left},
    {L"bottom", AnchorStyle::Bottom},
    {L"right", AnchorStyle::Right},
    {L"h-center", AnchorStyle::HCenter},
    {L"v-center", AnchorStyle::VCenter},
};

constexpr Keyword<DockStyle> kDockStyles[] = {
    {L"none", DockStyle::None},
    {L"top", DockStyle::Top},
    {L"left", DockStyle::Left},
    {L"right", DockStyle::Right},
    {L"bottom", DockStyle::Bottom},
    {L"fill", DockStyle::Fill},
};

// The words for Invisible and Hidden may occur together in one text, while "true" must stand
// alone.
constexpr Keyword<ObjectVisibility> kVisibilities[] = {
    {L"true", ObjectVisibility::Visible},
    {L"false", ObjectVisibility::Invisible},
    {L"hidden", ObjectVisibility::Hidden},
};

constexpr Keyword<Mode> kDisplayModes[] = {
    {L"", Mode::Unspecified},
    {L"small", Mode::SmallIcons},
    {L"medium", Mode::MediumIcons},
    {L"large", Mode::LargeIcons},
    {L"list", Mode::List},
};

/// In the order of writing, which within each group is also that of precedence in reading.
constexpr Keyword<unsigned int> kTextAlignments[] = {
    {L"left", TextAlignment::kLeft},
    {L"right", TextAlignment::kRight},
    {L"h-center", TextAlignment::kCenter},
    {L"truncate", TextAlignment::kTruncate},
    {L"ellipsis", TextAlignment::kEllipsis},
    {L"wrap", TextAlignment::kWrap},
    {L"top", TextAlignment::kTop},
    {L"bottom", TextAlignment::kBottom},
    {L"v-center", TextAlignment::kVerticalCenter},
    {L"fit", TextAlignment::kFit},
    {L"scale", TextAlignment::kScale},
};

// Reading looks for these words as plain substrings of the border item, so no word may contain
// another, or the longer one would set both flags. Chromeless stands last because borderItem()
// puts no comma after it.
constexpr Keyword<WindowStyle::Flag> kBorders[] = {
    {L"thin", WindowStyle::ThinBorder},
    {L"thick", WindowStyle::ThickBorder},
    {L"top", WindowStyle::TopBorder},
    {L"left", WindowStyle::LeftBorder},
    {L"bottom", WindowStyle::BottomBorder},
    {L"right", WindowStyle::RightBorder},
    {L"touchsmart", WindowStyle::TouchSmartBorder},
    {L"chromeless", WindowStyle::Chromeless},
};

// One "key:word;" item of a window style. The key includes its colon, and the flag is set by
// exactly this word: "orientation:" takes "horizontal" where the other rows take "true".
struct WindowSwitch {
    const wchar_t* key;
    const wchar_t* word;
    WindowStyle::Flag flag;
};

constexpr WindowSwitch kWindowSwitches[] = {
    {L"caption:", L"true", WindowStyle::Caption},
    {L"force-child:", L"true", WindowStyle::ForceChild},
    {L"close:", L"true", WindowStyle::Close},
    {L"resize:", L"true", WindowStyle::Resize},
    {L"moveable:", L"true", WindowStyle::Moveable},
    {L"tool:", L"true", WindowStyle::Tool},
    {L"inertia:", L"true", WindowStyle::Inertia},
    {L"auto-hide:", L"true", WindowStyle::AutoHide},
    {L"orientation:", L"horizontal", WindowStyle::Horizontal},
    {L"bar:", L"true", WindowStyle::Bar},
};

// std::type_identity_t keeps the table out of template argument deduction. T then comes from
// another argument or is given explicitly, and a plain array can convert to the span; without it,
// passing an array would fail to compile.
template <class T>
using Table = std::span<const Keyword<std::type_identity_t<T>>>;

bool mentions(std::wstring_view text, std::wstring_view word)
{
    // There are no word boundaries, so any separator will do: "top,left" and "top left" both
    // mention "top" and "left".
    return text.find(word) != text.npos;
}

/// The value of the keyword that is the whole text.
template <class T>
T valueOf(Table<T> table, std::wstring_view text, T fallback)
{
    // The comparison is exact, blanks included, and the first matching row wins.
    for (const auto& keyword : table) {
        if (keyword.text == text)
            return keyword.value;
    }
    // The fallback need not have a row of its own; flagsOf() passes the flags it has gathered so
    // far.
    return fallback;
}

template <class T>
std::wstring keywordOf(Table<T> table, T value)
{
    // The value is compared as a whole, and a combination of flags is not taken apart here. Where
    // two rows share a value, the earlier one is written.
    for (const auto& keyword : table) {
        if (keyword.value == value)
            return std::wstring(keyword.text);
    }
    // The table must have at least one row, since front() of an empty span is undefined.
    return std::wstring(table.front().text);
}

/// The flags of `combinable` count wherever their keywords occur; any other keyword must be the whole text.
template <FlagSet T>
T flagsOf(Table<T> table, std::wstring_view text, std::initializer_list<T> combinable)
{
    T flags{};
    // Each flag is looked up in the table for its word, so a flag listed in `combinable` needs a
    // row; otherwise the first row's word would be searched for in its place.
    for (const T flag : combinable) {
        if (mentions(text, keywordOf(table, flag)))
            flags = flags | flag;
    }
    // A match of the whole text overrides the gathered flags. With the anchor table, "left,top"
    // matches no row and gives Top | Left, "h-center" gives HCenter, and "top,h-center" gives Top
    // alone. A text with no known word gives the empty set.
    return valueOf(table, text, flags);
}

template <FlagSet T>
T sidesOf(Table<T> table, std::wstring_view text)
{
    // T appears only in the table parameter, from which it cannot be deduced, so callers name it.
    return flagsOf<T>(table, text, {T::Top, T::Left, T::Bottom, T::Right});
}

unsigned int firstAlignmentOf(unsigned int group, std::wstring_view text)
{
    for (const auto& keyword : kTextAlignments) {
        // The row's own bits decide whether it belongs to the group, and the table's order, not
        // the text's, decides between two words of one group: "right;left" gives kLeft when the
        // group covers both.
        if ((keyword.value & group) && mentions(text, keyword.text))
            return keyword.value;
    }
    // 0 leaves the group's bits clear when the caller joins the groups with |.
    return 0;
}

std::wstring windowItem(const std::wstring& text, const wchar_t* key)
{
    // Starts empty, and the result of getToken() is not looked at; callers go by the content
    // alone.
    std::wstring value;
    Utility::String::Tokenizer<wchar_t>::getToken(text, key, L';', value);
    return value;
}

/// A border is thin or thick, never both.
WindowStyle withOneThickness(WindowStyle style)
{
    // Thin wins when both are set. The reader and borderItem() both pass through here, so they
    // settle the conflict the same way.
    return style.has(WindowStyle::ThinBorder) ? style.bits() & ~WindowStyle::ThickBorder : style.bits();
}

std::wstring borderItem(WindowStyle style)
{
    std::wstring words;
    // Words follow the table's order, each with a trailing comma except Chromeless. Thin, thick
    // and top together become "border:thin,top,;".
    for (const auto& [word, flag] : kBorders) {
        if (withOneThickness(style).has(flag))
            words.append(word).append(flag == WindowStyle::Chromeless ? L"" : L",");
    }
    // With no border flag there is no item at all, rather than an empty "border:;".
    return words.empty() ? words : L"border:" + words + L";";
}

} // namespace

// Defines both directions for a type with a single choice. `fallback` is the bare name of an
// enumerator, which is pasted after `Type::` and returned for a text that is not in the table.
#define DEFINE_KEYWORD_POLICY(Type, table, fallback)                                                                   \
    Type ConversionPolicy<Type>::FromString(const std::wstring& text)                                                  \
    {                                                                                                                  \
        return valueOf(table, text, Type::fallback);                                                                   \
    }                                                                                                                  \
    std::wstring ConversionPolicy<Type>::ToString(const Type& value)                                                   \
    {                                                                                                                  \
        return keywordOf(table, value);                                                                                \
    }

// Apart from FlowDirection, each fallback here is also the value in its table's first row, so an
// unknown text is written back as that first word.
DEFINE_KEYWORD_POLICY(SimpleButtonStyle, kButtonStyles, Normal)
DEFINE_KEYWORD_POLICY(ThumbOrientation, kThumbOrientations, Flat)
DEFINE_KEYWORD_POLICY(FlowDirection, kFlowDirections, None)
DEFINE_KEYWORD_POLICY(ControlSizes, kControlSizes, Normal)
DEFINE_KEYWORD_POLICY(ImageAlignOptions, kImageAlignments, Center)
DEFINE_KEYWORD_POLICY(ImageScaleOptions, kImageScalings, None)
DEFINE_KEYWORD_POLICY(ButtonType, kButtonTypes, Ok)

#undef DEFINE_KEYWORD_POLICY

AnchorStyle ConversionPolicy<AnchorStyle>::FromString(const std::wstring& text)
{
    return sidesOf<AnchorStyle>(kAnchorStyles, text);
}

std::wstring ConversionPolicy<AnchorStyle>::ToString(const AnchorStyle& value)
{
    return keywordOf(kAnchorStyles, value);
}

DockStyle ConversionPolicy<DockStyle>::FromString(const std::wstring& text)
{
    return sidesOf<DockStyle>(kDockStyles, text);
}

std::wstring ConversionPolicy<DockStyle>::ToString(const DockStyle& value)
{
    return keywordOf(kDockStyles, value);
}

ObjectVisibility ConversionPolicy<ObjectVisibility>::FromString(const std::wstring& text)
{
    // "false" and "hidden" in one text give Invisible | Hidden. "true" gathers no flag and gets
    // its value from the whole-text match.
    return flagsOf(kVisibilities, text, {ObjectVisibility::Invisible, ObjectVisibility::Hidden});
}

std::wstring ConversionPolicy<ObjectVisibility>::ToString(const ObjectVisibility& value)
{
    return keywordOf(kVisibilities, value);
}

DisplayParams ConversionPolicy<DisplayParams>::FromString(const std::wstring& text)
{
    // Only the mode comes from the text; any other member keeps its default.
    return {.mode = valueOf(kDisplayModes, text, Mode::Unspecified)};
}

std::wstring ConversionPolicy<DisplayParams>::ToString(const DisplayParams& value)
{
    // keywordOf() deduces T from this argument alone, so it must have exactly the type of the
    // table's values.
    return keywordOf(kDisplayModes, static_cast<Mode>(value.mode));
}

TextAlignment ConversionPolicy<TextAlignment>::FromString(const std::wstring& text)
{
    // Each group adds at most one keyword, and a group that the text does not mention adds
    // nothing.
    return TextAlignment(firstAlignmentOf(TextAlignment::kHorizontalMask, text)
        | firstAlignmentOf(TextAlignment::kVerticalMask, text) | firstAlignmentOf(TextAlignment::kFittingMask, text));
}

std::wstring ConversionPolicy<TextAlignment>::ToString(const TextAlignment& value)
{
    std::wstring text;
    for (const auto& [word, flag] : kTextAlignments) {
        // Every word is closed by ';', the last one too. The reader does not depend on the
        // separator, as it searches for the words themselves.
        if (value.value() & flag)
            text.append(word).append(L";");
    }
    return text;
}

WindowStyle ConversionPolicy<WindowStyle>::FromString(const std::wstring& text)
{
    std::uint32_t bits = 0;
    // Border words are searched for only inside this item, so that "top" or "left" elsewhere in
    // the text sets no border.
    const std::wstring border = windowItem(text, L"border:");
    for (const auto& [word, flag] : kBorders) {
        if (mentions(border, word))
            bits |= flag;
    }
    for (const auto& [key, word, flag] : kWindowSwitches) {
        // The word must match exactly: "close:false;" and a missing item both leave the flag
        // clear.
        if (windowItem(text, key) == word)
            bits |= flag;
    }
    // "border:thin,thick;" comes out with ThinBorder alone.
    return withOneThickness(bits);
}

std::wstring ConversionPolicy<WindowStyle>::ToString(const WindowStyle& value)
{
    std::wstring text = borderItem(value);
    for (const auto& [key, word, flag] : kWindowSwitches) {
        // A clear flag is left out instead of being written as false, which reads back the same
        // because the reader starts from no bits.
        if (flag == WindowStyle::Close ? value.isClose() : value.has(flag))
            text.append(key).append(word).append(L";");
    }
    return text;
}

} // namespace Tavon::Ardenix::TavPref::Detail
