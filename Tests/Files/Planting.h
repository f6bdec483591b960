// What the battery's attacks are made of: files planted in the user's folder, names that lead out of it, and changes
// that another program makes while the gallery runs. Attacks.cpp gathers the attacks of each family.
#pragma once

#include "Tests/Files/Battery.h"
#include "Tests/Support/KilledSave.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

/// The screens that the battery's layouts were saved on.
inline constexpr const char* kScreens = R"(screens="0 0 1920 1080")";

void writeFile(const std::string& path, const std::string& bytes);
/// A transparent PNG of that size, which costs only its few compressed bytes however huge it is.
std::string hugePNG(int width, int height);
std::string repeated(std::string_view text, std::size_t times);
/// An attack that only puts a file in the kind's place.
Attack planting(std::string name, std::function<std::string()> text);
/// The kind's file cannot be read while the gallery runs, and cannot be written, for nobody may.
std::shared_ptr<void> unreadable(Run& run, const Kind& kind);
/// The kind's folder cannot be written while the handle lives.
std::shared_ptr<void> readOnlyFolder(Run& run, const Kind& kind);
/// Nobody may write the kind's file while the gallery runs: the user has protected it.
std::shared_ptr<void> writeProtected(Run& run, const Kind& kind);
/// Where the text that follows the XML declaration starts, and where the root element's start tag does.
std::size_t afterDeclaration(const std::string& text);
std::size_t rootStart(const std::string& text);
/// Links where a save once staged its new file under a fixed name, and where it stages it now under a new name each
/// time, lead to a file of somebody else's.
void plantTemporaryLinks(Run& run, const Kind& kind);
/// A save that was killed before it renamed its new file left it.
void plantLeftover(Run& run, const Kind& kind, KilledWhile when);
/// Files of the user's own that happen to have the name under which saves once staged their files, and one of the
/// names under which they stage them now.
void plantUsersOwnFile(Run& run, const Kind& kind);
/// The kind's file is a link to a copy of it beside the user's folder.
void plantLinkToOutside(Run& run, const Kind& kind);
void plantFolder(Run& run, const Kind& kind);
/// A named pipe, which a reader that opens it waits on until somebody writes.
void plantPipe(Run& run, const Kind& kind);
/// The kind's folder is moved beside the user's folder, and a link to it left in its place.
void plantFolderLinkToOutside(Run& run, const Kind& kind);
void plantLinkLoop(Run& run, const Kind& kind);
/// The name by which the kind's file names `target`, climbing with ".." from the folder that its names start in.
std::string climbingTo(Run& run, const Kind& kind, const std::string& target);
/// A file beside the user's folder, which nothing may open.
std::string hostileFile(Run& run);
/// Names the target from the kind's file, after `plant` has put what it needs in place.
Attack naming(std::string name, std::function<std::string(Run&, const Kind&)> plant);
std::vector<Attack> withContentAttacks(std::vector<Attack> attacks);
/// Another program changes the kind's file by `change`, which writes `mark` into it, after the gallery has read it.
Attack changedAfterReading(
    std::string name, std::string mark, std::function<void(Run&, const Kind&, const std::string&)> change);
/// Writes the mark after the declaration in place of as many blanks between the elements, into the file as it stands,
/// and puts back the time at which it was last written.
void changeInPlaceAndPutTimeBack(Run& run, const Kind& kind, const std::string& mark);
std::string manyScreens();
/// An attack that changes what the kind's file holds: `edit` replaces the first `from` of it by `to`.
Attack editing(std::string name, std::string from, std::string to);
/// What a file holds that the reader cannot take as it stands, and then what keeps the save that replaces it from going
/// through: the file must be there as it was, whatever is told.
std::vector<Attack> onSavesOfWhatIsNotTaken(std::vector<Attack> attacks);

/// The attacks of each family: on what a file holds and how large it is; on where it lies and who else has it; on what
/// it keeps that the library does not make, and on the files that it names.
std::vector<Attack> attacksOnWhatFilesHold();
std::vector<Attack> attacksOnWhereFilesLie();
std::vector<Attack> attacksOnWhatFilesKeepAndName();

} // namespace Tavon::Ardenix::Testing::Battery
