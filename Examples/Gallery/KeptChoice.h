// What a painter chooses in a list of the gallery's, kept from one run to the next as the sizes of the palettes are.
#pragma once

#include "Examples/Gallery/Follower.h"
#include "Examples/Gallery/Gallery.h"
#include "Examples/Host/CheckedSource.h"
#include "Examples/Host/ListSource.h"

#include <string>

namespace Tavon::Ardenix::Example {

/// The kept item of the list is chosen now, and every later choice is kept, by its index. A kept index that the list
/// does not have is told, and the choice of the first start stays.
template <class T>
void keepTheChoice(Gallery& gallery, ListSource<T>& list, const std::string& setting)
{
    constexpr std::size_t kNone = ListSource<T>::kNoSelection;
    const std::size_t first = list.getSelectedIndex();
    auto& kept = gallery.host().addCheckedSource(
        setting, first == kNone ? -1 : static_cast<int>(first), indexAmong(static_cast<int>(list.count())));
    list.setSelectedIndex(kept.getValue() < 0 ? kNone : static_cast<std::size_t>(kept.getValue()));
    gallery.keep<Follower>(list, [&list, &kept] {
        const std::size_t chosen = list.getSelectedIndex();
        kept = chosen == kNone ? -1 : static_cast<int>(chosen);
    });
}

} // namespace Tavon::Ardenix::Example
