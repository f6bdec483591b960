#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Platform {

/// The text of views, as a value. It holds UTF-16 units, and positions and lengths count those.
///
/// Decoding is strict: one invalid sequence fails the whole text, and a leading byte-order mark is kept. The
/// constructors then give the empty text; `fromUTF8` and `fromWide` tell the two apart. Narrow text is always UTF-8.
///
/// Copies share their units until one of them is changed, and a long text made anew shares those of one held already
/// (SharedText.h): one text given to many views is held once.
class String {
public:
    static constexpr std::size_t npos = std::u16string::npos;

    enum class Case { Sensitive, Insensitive };

    String() = default;
    /// Null gives the empty text.
    String(const char* utf8);
    String(const wchar_t* wide);
    String(const std::string& utf8);
    String(const std::wstring& wide);
    explicit String(std::u16string units);

    static std::optional<String> fromUTF8(std::string_view utf8);
    static std::optional<String> fromWide(std::wstring_view wide);

    /// Both give the empty text if a surrogate lacks its partner.
    std::string utf8() const;
    std::wstring wide() const;

    /// The wide form with `replacement` for each surrogate that lacks its partner.
    std::wstring wide(wchar_t replacement) const;

    const std::u16string& units() const;
    /// The units of this text alone, copied first if they are shared.
    std::u16string& units();
    std::size_t length() const { return mUnits ? mUnits->size() : 0; }
    bool isEmpty() const { return length() == 0; }

    /// Searches compare unit by unit. The empty text is never found.
    std::size_t find(const String& text, std::size_t from = 0) const;
    bool contains(const String& text) const { return find(text) != npos; }
    bool hasPrefix(const String& text) const;
    bool hasSuffix(const String& text) const;

    /// The part of the range that lies within the text.
    String substring(std::size_t position, std::size_t count = npos) const;
    /// Replaces every occurrence that starts at or after `from`.
    String replacing(const String& target, const String& replacement, std::size_t from = 0) const;
    /// The parts between the separators, empty ones included.
    std::vector<String> split(const String& separator) const;
    /// Without white space and line breaks at either end.
    String trimmed() const;

    /// By the rules of the user's language.
    String uppercased() const;
    String lowercased() const;

    /// The number that the text begins with, after any white space, or 0. The decimal point is always '.', and an
    /// integer out of range gives the nearest `int`.
    int intValue() const;
    double doubleValue() const;

    /// Orders by unit after normalisation, so that canonically equivalent texts are equal.
    std::weak_ordering compare(const String& other, Case sensitivity = Case::Sensitive) const;
    /// What compare() orders by, unit by unit: to sort many texts, each is made once.
    String comparisonKey(Case sensitivity) const;

    String& operator+=(const String& other);
    friend String operator+(String left, const String& right) { return left += right; }

    /// The operators compare unit by unit.
    friend bool operator==(const String& a, const String& b) { return a.mUnits == b.mUnits || a.units() == b.units(); }
    friend std::strong_ordering operator<=>(const String& a, const String& b) { return a.units() <=> b.units(); }

private:
    /// Null for the empty text.
    std::shared_ptr<std::u16string> mUnits;
};

std::ostream& operator<<(std::ostream& stream, const String& text);

} // namespace Tavon::Ardenix::Platform
