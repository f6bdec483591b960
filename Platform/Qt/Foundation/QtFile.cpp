#include "Platform/Foundation/File.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Tavon::Ardenix::Platform {

namespace {

/// Qt would take a leading ':' for its resource system.
QString toQtPath(const std::string& path)
{
    return QString::fromStdString(path.starts_with(':') ? "./" + path : path);
}

} // namespace

bool replaceFile(const std::string& path, std::string_view contents)
{
    if (path.empty())
        return false;

    // The superuser could replace a device too, or a file that nobody is meant to write.
    const QFileInfo target(toQtPath(path));
    const bool isWritable = target.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    if (target.exists() && !(target.isFile() && isWritable))
        return false;

    QSaveFile file(target.filePath());
    const auto size = static_cast<qint64>(contents.size());
    // Committing does not notice that buffered bytes could not be written.
    return file.open(QIODevice::WriteOnly) && file.write(contents.data(), size) == size && file.flush()
        && file.commit();
}

} // namespace Tavon::Ardenix::Platform
