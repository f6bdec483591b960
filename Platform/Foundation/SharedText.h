// Texts that many holders may hold once. A UI file or a theme can give one long text to thousands of controls, and
// each control keeps it in its attribute, its title and its view: copies of a text of a megabyte each would hold
// gigabytes. A long text that is the same as one held already is given that one's buffer instead, and a buffer that
// is shared is copied before it is changed, so that no holder sees another's change.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace Tavon::Ardenix::Platform {

/// The length from which a new text is looked for among those held. Shorter texts are many and cheap to copy.
inline constexpr std::size_t kSharedTextLength = 256;

/// A buffer holding `text`: one that is held already with the same characters when the text is long, else a new one.
/// Null for the empty text. The buffer lasts while somebody holds it.
template <class Character>
std::shared_ptr<std::basic_string<Character>> sharedText(std::basic_string<Character>&& text);

template <class Character>
std::shared_ptr<std::basic_string<Character>> sharedText(const std::basic_string<Character>& text);

/// A long wide text of a buffer that sharedText() gave is converted into units once while both are held: a text
/// given to many views reaches each of them in that form. The units that `text` was converted into, if it is such a
/// buffer and they are still held; null otherwise.
std::shared_ptr<std::u16string> conversionOf(const std::wstring& text);
/// The buffer of the wide form of a text, which `widen` makes: one made by this function from the same text and still
/// held, else the one that sharedText() gives for it. Null for the empty text.
std::shared_ptr<std::wstring> sharedWideOf(const std::string& text, std::wstring (*widen)(const std::string&));

/// Remembers the units for `text` when it is such a buffer; does nothing for any other text.
void rememberConversion(const std::wstring& text, const std::shared_ptr<std::u16string>& units);
/// The buffer is about to be changed in place: it is taken for no conversion again.
void forgetConversions(const std::wstring& text);

/// The buffer alone to `holder`, copied first if anybody else holds it, and made empty if there is none.
template <class Character>
std::basic_string<Character>& unsharedText(std::shared_ptr<std::basic_string<Character>>& holder)
{
    if (!holder)
        holder = std::make_shared<std::basic_string<Character>>();
    else if (holder.use_count() > 1)
        holder = std::make_shared<std::basic_string<Character>>(*holder);
    else if constexpr (std::is_same_v<Character, wchar_t>)
        forgetConversions(*holder);
    return *holder;
}

/// How many long texts are held now, each counted once however many hold it.
std::size_t sharedTextsHeld();

} // namespace Tavon::Ardenix::Platform
