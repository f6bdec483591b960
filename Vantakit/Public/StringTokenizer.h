#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Utility::String {

/// Splits a text at any of a set of separators, of which a run counts as one. Tokens are trimmed of spaces.
/// `T` is `char` or `wchar_t`.
template <typename T>
class Tokenizer {
public:
    using Text = std::basic_string<T>;

    Tokenizer(Text text, Text separators);

    /// Empty once the text is used up, and for a token of spaces only.
    Text getNextToken();

    /// Replaces `out` by the tokens from the start of the text up to the first empty one, and counts them. The read
    /// position stays.
    std::size_t getTokens(std::vector<Text>& out) const;
    std::vector<Text> getTokens() const;

    /// Removes U+0020, and nothing else, from both ends.
    static void trim(Text& text);

    /// Finds what stands between `key`, wherever that first occurs, and the next separator. If the value is empty or
    /// no separator closes it, the answer is false and `value` is left alone.
    static bool getToken(const Text& text, const Text& key, T separator, Text& value);

private:
    Text readToken(std::size_t& position) const;

    Text mText;
    Text mSeparators;
    std::size_t mCurrent = 0;
};

extern template class Tokenizer<char>;
extern template class Tokenizer<wchar_t>;

} // namespace Tavon::Ardenix::Utility::String
