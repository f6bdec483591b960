// Texts that many holders may hold once. A UI file or a theme can give one long text to thousands of controls, and
// each control keeps it in its attribute, its title and its view: copies of a text of a megabyte each would hold
// gigabytes. A long text that is the same as one held already is given that one's buffer instead, and a buffer that
// is shared is copied before it is changed, so that no holder sees another's change.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Tavon::Ardenix::Platform {

/// The length from which a new text is looked for among those held. Shorter texts are many and cheap to copy.
inline constexpr std::size_t kSharedTextLength = 256;

/// A buffer holding `text`: one that is held already with the same characters when the text is long, else a new one.
/// Null for the empty text. The buffer lasts while somebody holds it.
template <class Character>
std::shared_ptr<std::basic_string<Character>> sharedText(std::basic_string<Character>&& text);

template <class Character>
std::shared_ptr<std::basic_string<Character>> sharedText(const std::basic_string<Character>& text);

/// The buffer alone to `holder`, copied first if anybody else holds it, and made empty if there is none.
template <class Character>
std::basic_string<Character>& unsharedText(std::shared_ptr<std::basic_string<Character>>& holder)
{
    if (!holder)
        holder = std::make_shared<std::basic_string<Character>>();
    else if (holder.use_count() > 1)
        holder = std::make_shared<std::basic_string<Character>>(*holder);
    return *holder;
}

/// How many long texts are held now, each counted once however many hold it.
std::size_t sharedTextsHeld();

} // namespace Tavon::Ardenix::Platform
