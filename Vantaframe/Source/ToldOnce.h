// What the reading of a file tells, it tells once while the file stays as it is: the themes, the layout's files and
// what they build are read again at each switch of layouts, and the same lines again would hide the one that is new.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Framework {

/// Whether `topic` of the file at `path` was told already, as the file stands now. From now on it counts as told; a
/// change of the file, or its removal, makes it new again.
bool wasToldAlready(const std::string& path, std::string_view topic = {});

/// The lines that the reading of the file at `path`, which read `files` besides, has told while every one of them stays
/// as it is: a file may be read several times in one layout, and tell more at one reading than at another. It is
/// empty again once one of them changes.
std::set<std::string>& linesToldOf(const std::string& path, const std::vector<std::string>& files);

} // namespace Tavon::Ardenix::Framework
