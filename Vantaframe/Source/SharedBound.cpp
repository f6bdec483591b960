#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/OpenUIFile.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Tavon::Ardenix::Framework {

ObjectBuilder::SharedBound::SharedBound()
{
    if (OpenUIFile::sSharedBounds++ == 0) {
        OpenUIFile::sSharedObjects = 0;
        OpenUIFile::sSharedBoundTold = false;
        ++OpenUIFile::sSharedLoads;
        sBytes = 0;
        sBytesTold = false;
    }
}

ObjectBuilder::SharedBound::~SharedBound()
{
    --OpenUIFile::sSharedBounds;
}

void ObjectBuilder::SharedBound::countBytesOf(const std::string& path, const std::string& name)
{
    // The host's own files are the host's business, and one that cannot be measured is refused by its reader.
    if (OpenUIFile::sSharedBounds == 0 || !isInUsersFolders(path))
        return;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error || sBytes + bytes <= OpenUIFile::kMostBytes) {
        sBytes += error ? 0 : bytes;
        return;
    }
    // What the later ones would tell is what the first told.
    if (std::exchange(sBytesTold, true))
        throw ReadingFailed{};
    const auto why = [](const std::string& file) {
        return "\"" + file
            + "\" is not read, nor any later file of the user's folder that the layout names: together they would hold"
              " more than "
            + std::to_string(OpenUIFile::kMostBytes >> 20) + " MB.";
    };
    if (!OpenUIFile::innermostPath().empty())
        OpenUIFile::abandon(why(name));
    // As the file it is: a load may name it by a path that climbs.
    throw ReadingFailed{"The UI file " + why(std::filesystem::path(path).lexically_normal().string())};
}

} // namespace Tavon::Ardenix::Framework
