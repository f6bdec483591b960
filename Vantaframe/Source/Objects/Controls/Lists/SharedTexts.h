// The lists of texts that combo boxes show, one for all that list the same texts: the many controls of one kind of
// presets, or the many copies of one combo box in a file, hold one list between them instead of a copy each.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Lists/ItemsText.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Tavon::Ardenix::Framework {

/// A list that is held somewhere already with the same texts is given again, else the texts become one; each lasts
/// while somebody holds it. A list is never changed: a new one takes its place.
std::shared_ptr<const TextList> sharedTexts(const TextList& texts);
std::shared_ptr<const TextList> sharedTexts(TextList&& texts);

/// The most texts that the lists which the user's files give may hold together: many combo boxes of a few thousand
/// items each would otherwise hold any amount of memory. A list that is shared counts once.
inline constexpr std::size_t kMostTextsOfFiles = 200'000;

/// The controls whose lists count together against kMostTextsOfFiles.
enum class ListingControls { ComboBoxes, ListBoxes };

/// As sharedTexts(), for texts that a user's file gives. A list that is not held already counts against
/// kMostTextsOfFiles of its controls while it is held, and keeps only the first texts that fit.
std::shared_ptr<const TextList> sharedTextsOfFile(
    TextList&& texts, ListingControls controls = ListingControls::ComboBoxes);

/// What the line says of a control of the user's files that lists only `kept` of its `count` items.
std::string keptOfFileSaying(ListingControls controls, std::size_t kept, std::size_t count);

} // namespace Tavon::Ardenix::Framework
