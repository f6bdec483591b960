// Lists of texts that many holders may hold once: the names of one preset file are held by its data set, its content
// source and every combo box of its kind, and a list of long names copied into each would hold hundreds of megabytes.
// A list that is held already with the same texts is given again; a list that is held is never changed.
#pragma once

#include "DataBinding/Client/WString.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::DataBinding {

using TextList = std::vector<WString>;

/// The list held somewhere already with these texts, else a new one of them. Each lasts while somebody holds it.
std::shared_ptr<const TextList> sharedList(const TextList& texts);
std::shared_ptr<const TextList> sharedList(TextList&& texts);

/// For holders that make their lists themselves: what the lists are looked up by, the list held with these texts or
/// null, and the list taken in among those held.
std::size_t hashOfList(const TextList& texts);
std::shared_ptr<const TextList> findHeldList(std::size_t hash, const TextList& texts);
std::shared_ptr<const TextList> keepHeldList(std::size_t hash, std::shared_ptr<const TextList> list);

} // namespace Tavon::Ardenix::DataBinding
