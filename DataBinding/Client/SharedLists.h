// Lists of texts that many holders may hold once: the names of one preset file are held by its data set, its content
// source and every combo box of its kind, and a list of long names copied into each would hold hundreds of megabytes.
// A list that is held already with the same texts is given again; a list that is held is never changed.
#pragma once

#include "DataBinding/Client/WString.h"

#include <cstddef>
#include <memory>
#include <string>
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

/// Where the text first stands in the list, or -1. A long list that is held is searched by an index made once for
/// all who ask, so that many controls of one list each find their choice in it without reading it whole.
std::ptrdiff_t positionIn(const TextList& list, const std::wstring& text);

/// How many texts of lists have been read, one by one, since the program started: to look a list up, to index it,
/// to find a text in it or to check the titles of its menu. Many controls of one long list read it about once between
/// them, not once each; the readers tell what they read with noteTextsRead().
std::size_t textsRead();
void noteTextsRead(std::size_t count);

} // namespace Tavon::Ardenix::DataBinding
