#include "Vantakit/Public/StringTokenizer.h"

#include <algorithm>

namespace Tavon::Ardenix::Utility::String {

template <typename T>
Tokenizer<T>::Tokenizer(Text text, Text separators)
    : mText(std::move(text))
    , mSeparators(std::move(separators))
{
}

template <typename T>
auto Tokenizer<T>::getNextToken() -> Text
{
    return readToken(mCurrent);
}

template <typename T>
std::size_t Tokenizer<T>::getTokens(std::vector<Text>& out) const
{
    out = getTokens();
    return out.size();
}

template <typename T>
auto Tokenizer<T>::getTokens() const -> std::vector<Text>
{
    std::vector<Text> tokens;
    std::size_t position = 0;
    for (Text token = readToken(position); !token.empty(); token = readToken(position))
        tokens.push_back(std::move(token));
    return tokens;
}

template <typename T>
void Tokenizer<T>::trim(Text& text)
{
    text.erase(0, text.find_first_not_of(T(' ')));
    text.erase(text.find_last_not_of(T(' ')) + 1);
}

template <typename T>
bool Tokenizer<T>::getToken(const Text& text, const Text& key, T separator, Text& value)
{
    const std::size_t keyStart = text.find(key);
    if (keyStart == Text::npos)
        return false;
    const std::size_t start = keyStart + key.size();
    const std::size_t end = text.find(separator, start);
    if (end == Text::npos)
        return false;

    Text found = text.substr(start, end - start);
    trim(found);
    if (found.empty())
        return false;
    value = std::move(found);
    return true;
}

template <typename T>
auto Tokenizer<T>::readToken(std::size_t& position) const -> Text
{
    const std::size_t start = std::min(mText.find_first_not_of(mSeparators, position), mText.size());
    position = std::min(mText.find_first_of(mSeparators, start), mText.size());
    Text token = mText.substr(start, position - start);
    trim(token);
    return token;
}

template class Tokenizer<char>;
template class Tokenizer<wchar_t>;

} // namespace Tavon::Ardenix::Utility::String
