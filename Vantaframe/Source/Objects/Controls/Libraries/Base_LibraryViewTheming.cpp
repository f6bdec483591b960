// The colours of a library view: one set that every library has, and one for the brush libraries, drawn like the brush
// selector, and one for colour sets. The colours go into the attributes' sources, so that whoever listens hears of
// them.
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryView.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <span>

namespace Tavon::Ardenix::Framework {

using Trait = Utility::IDrawingTraits::Trait;

namespace {

// In the pixel form, where 0xRRGGBB is opaque.
constexpr unsigned int DefaultLibrarySelectedItemBorderColorStart = 0x00B8EA4C;
// Equal to the start colour, so the fallback border has one flat colour; a trait can still give
// the two ends different ones.
constexpr unsigned int DefaultLibrarySelectedItemBorderColorEnd = 0x00B8EA4C;
// The fallback highlight runs from this lighter green, red 227, green 247 and blue 183, to the
// stronger one below.
constexpr unsigned int DefaultLibrarySelectedItemHighlightColorStart = 0x00E3F7B7;
constexpr unsigned int DefaultLibrarySelectedItemHighlightColorEnd = 0x00B8EA4C;
// The list rows repeat the values of the items but have constants of their own, so either set can
// be changed alone.
constexpr unsigned int DefaultLibrarySelectedListViewItemBorderColorStart = 0x00B8EA4C;
constexpr unsigned int DefaultLibrarySelectedListViewItemBorderColorEnd = 0x00B8EA4C;
constexpr unsigned int DefaultLibrarySelectedListViewItemHighlightColorStart = 0x00E3F7B7;
constexpr unsigned int DefaultLibrarySelectedListViewItemHighlightColorEnd = 0x00B8EA4C;
// The header's fallback runs from a mid grey to a darker one.
constexpr unsigned int DefaultLibraryHeaderColorStart = 0x00919396;
constexpr unsigned int DefaultLibraryHeaderColorEnd = 0x005A5B5D;
// Zero is opaque black in this form, not a missing colour.
constexpr unsigned int DefaultLibraryTextColor = 0x00000000;
constexpr unsigned int DefaultLibrarySelectedTextColor = 0x00000000;
// The same grey as DefaultLibraryViewColor but without the 0xFF in the top byte. The two are not
// interchangeable, since that byte decides how opaque the background is.
constexpr unsigned int kBackgroundFallback = 0x00EDEDED;

/// The kinds of library that have a special set, compared exactly.
constexpr std::array<std::wstring_view, 15> kLibraryKinds{L"brush-variants", L"brush-categories", L"colors", L"flowmap",
    L"gradient", L"lighting", L"look", L"nozzle", L"paper", L"pattern", L"portfolioimage", L"portfolioselection",
    L"script", L"texture", L"weave"};

bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    // Texts of different length are unequal, and characters are folded one at a time: L"Colors"
    // matches L"colors", while L"color" does not.
    return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) {
        return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
    });
}

// One row of a theme table: the trait to ask for, the colour to use when no trait gives one, and
// the attribute to fill. The pointer refers to a member of the view and owns nothing; the tables
// last only for the call that builds them.
struct Step {
    Trait trait;
    unsigned int fallback;
    DataBinding::Attribute<unsigned int>* attribute;
};

/// Writes each step's colour into its attribute's source.
void applyTheme(const Object& view, std::span<const Step> steps)
{
    // Steps run in table order, so if two named the same attribute the later would win. Attributes
    // without a step keep their value, which lets a special set replace just part of the general
    // one.
    for (const Step& step : steps)
        *step.attribute = traitColor(view, step.trait, step.fallback);
}

} // namespace

// Runs in the constructor, and again when reading the attributes changes the colour scheme. It
// knows nothing of the library's kind, so InitializeTheming() has to follow it to put the special
// colours on top. The background of list items has no step here and keeps its initial value unless
// the brush set fills it.
void LibraryView::ReinitializeThemingDataSources()
{
    const Step general[] = {
        {Trait::LibrarySelectedItemBorderStartColor, DefaultLibrarySelectedItemBorderColorStart, &mItemBorderStart},
        {Trait::LibrarySelectedItemBorderEndColor, DefaultLibrarySelectedItemBorderColorEnd, &mItemBorderEnd},
        {Trait::LibrarySelectedItemHighlightStartColor, DefaultLibrarySelectedItemHighlightColorStart,
            &mItemHighlightStart},
        {Trait::LibrarySelectedItemHighlightEndColor, DefaultLibrarySelectedItemHighlightColorEnd, &mItemHighlightEnd},
        {Trait::LibraryListviewSelectedItemBorderStartColor, DefaultLibrarySelectedListViewItemBorderColorStart,
            &mListBorderStart},
        {Trait::LibraryListviewSelectedItemBorderEndColor, DefaultLibrarySelectedListViewItemBorderColorEnd,
            &mListBorderEnd},
        {Trait::LibraryListviewSelectedItemHighlightStartColor, DefaultLibrarySelectedListViewItemHighlightColorStart,
            &mListHighlightStart},
        {Trait::LibraryListviewSelectedItemHighlightEndColor, DefaultLibrarySelectedListViewItemHighlightColorEnd,
            &mListHighlightEnd},
        {Trait::LibraryBackground, kBackgroundFallback, &mBackground},
        {Trait::LibraryHeaderStartColor, DefaultLibraryHeaderColorStart, &mHeaderStart},
        {Trait::LibraryHeaderEndColor, DefaultLibraryHeaderColorEnd, &mHeaderEnd},
    };
    applyTheme(*this, general);
    // The thickness is a number, not a colour, so it is asked of the application by name instead
    // of going through the table. The 1.0 used when none is found replaces the field's initial
    // 0.0.
    mSelectedItemThickness = _AppServices()->getFloat("library-selected-item-thickness", 1.0f);
    const Step text[] = {
        {Trait::LibraryTextColor, DefaultLibraryTextColor, &mTextColor},
        {Trait::LibrarySelectedTextColor, DefaultLibrarySelectedTextColor, &mSelectedTextColor},
    };
    applyTheme(*this, text);
    // The scroller's colours belong to the base class, which reloads its own, so that both parts
    // follow the same scheme.
    ReinitializeScrollerThemingDataSources();
}

// Lays the colours of the library's kind over the general ones. postCreate() calls it once the
// type is known; setLibraryType() by itself does not bring the colours up to date.
void LibraryView::InitializeTheming()
{
    const std::wstring kind = mLibraryType.getValue();
    // The search is exact, so L"Colors" leaves here with the general colours even though the
    // comparisons below ignore case. A kind such as L"paper" gets past this test but matches
    // neither branch, and keeps the general colours too.
    if (kind.empty() || std::ranges::find(kLibraryKinds, kind) == kLibraryKinds.end())
        return;

    if (equalsIgnoringCase(kind, L"brush-variants") || equalsIgnoringCase(kind, L"brush-categories")) {
        // Replaces the backgrounds, the texts and the list row colours. The borders and highlights
        // of icon items, the header and the thickness stay as the general set left them. The two
        // backgrounds fall back to DefaultLibraryViewColor, not to the fallback of the general
        // set.
        const Step brushes[] = {
            {Trait::BrushselectorBackgroundColor, DefaultLibraryViewColor, &mBackground},
            {Trait::BrushselectorItemsBackgroundColor, DefaultLibraryViewColor, &mListItemsBackground},
            {Trait::BrushselectorTextColor, DefaultLibraryTextColor, &mTextColor},
            {Trait::BrushselectorSelectedTextColor, DefaultLibrarySelectedTextColor, &mSelectedTextColor},
            {Trait::BrushselectorListviewSelectedItemBorderStartColor,
                DefaultLibrarySelectedListViewItemBorderColorStart, &mListBorderStart},
            {Trait::BrushselectorListviewSelectedItemBorderEndColor, DefaultLibrarySelectedListViewItemBorderColorEnd,
                &mListBorderEnd},
            {Trait::BrushselectorListviewSelectedItemHighlightStartColor,
                DefaultLibrarySelectedListViewItemHighlightColorStart, &mListHighlightStart},
            {Trait::BrushselectorListviewSelectedItemHighlightEndColor,
                DefaultLibrarySelectedListViewItemHighlightColorEnd, &mListHighlightEnd},
        };
        applyTheme(*this, brushes);
    } else if (equalsIgnoringCase(kind, L"colors")) {
        // Unlike the brush set, this one also replaces the borders and highlights of icon items.
        // It leaves the background of list items, the header and the thickness alone, and its own
        // background falls back to the same grey as the general set.
        const Step colorSets[] = {
            {Trait::ColorSetsLibraryBackgroundColor, kBackgroundFallback, &mBackground},
            {Trait::ColorSetsLibraryTextColor, DefaultLibraryTextColor, &mTextColor},
            {Trait::ColorSetsLibrarySelectedTextColor, DefaultLibrarySelectedTextColor, &mSelectedTextColor},
            {Trait::ColorSetsLibrarySelectedItemBorderStartColor, DefaultLibrarySelectedItemBorderColorStart,
                &mItemBorderStart},
            {Trait::ColorSetsLibrarySelectedItemBorderEndColor, DefaultLibrarySelectedItemBorderColorEnd,
                &mItemBorderEnd},
            {Trait::ColorSetsLibrarySelectedItemHighlightStartColor, DefaultLibrarySelectedItemHighlightColorStart,
                &mItemHighlightStart},
            {Trait::ColorSetsLibrarySelectedItemHighlightEndColor, DefaultLibrarySelectedItemHighlightColorEnd,
                &mItemHighlightEnd},
            {Trait::ColorSetsLibraryListviewSelectedItemBorderStartColor,
                DefaultLibrarySelectedListViewItemBorderColorStart, &mListBorderStart},
            {Trait::ColorSetsLibraryListviewSelectedItemBorderEndColor,
                DefaultLibrarySelectedListViewItemBorderColorEnd, &mListBorderEnd},
            {Trait::ColorSetsLibraryListviewSelectedItemHighlightStartColor,
                DefaultLibrarySelectedListViewItemHighlightColorStart, &mListHighlightStart},
            {Trait::ColorSetsLibraryListviewSelectedItemHighlightEndColor,
                DefaultLibrarySelectedListViewItemHighlightColorEnd, &mListHighlightEnd},
        };
        applyTheme(*this, colorSets);
    }
}

} // namespace Tavon::Ardenix::Framework
