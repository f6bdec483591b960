#include "Platform/Foundation/File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace Tavon::Ardenix::Platform {

namespace {

/// Qt would take a leading ':' for its resource system.
QString toQtPath(const std::string& path)
{
    return QString::fromStdString(path.starts_with(':') ? "./" + path : path);
}

/// The file that a path names, with its links followed.
QFileInfo linkTarget(const QFileInfo& path)
{
    if (path.exists())
        return QFileInfo(path.canonicalFilePath());
    return QFileInfo(path.isSymLink() ? path.symLinkTarget() : path.absoluteFilePath());
}

/// A new file is written as ".<name>.saving" beside the old one, and then renamed over it. Writing it leaves a
/// temporary file ".<name>.saving.XXXXXX" for a moment. Names that nobody else would give, so that what a killed save
/// left of either can be removed by the next.
QString stagingPath(const QFileInfo& file)
{
    return file.dir().filePath('.' + file.fileName() + ".saving");
}

void removeLeftovers(const QString& staging)
{
    constexpr qsizetype kTemporarySuffixLength = 7; // ".XXXXXX"
    const QFileInfo stagingFile(staging);
    const QString temporaryPrefix = stagingFile.fileName() + '.';
    for (const QFileInfo& entry : stagingFile.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString name = entry.fileName();
        if (name == stagingFile.fileName()
            || (name.startsWith(temporaryPrefix)
                && name.size() == stagingFile.fileName().size() + kTemporarySuffixLength))
            QFile::remove(entry.absoluteFilePath());
    }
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

    const QFileInfo file = linkTarget(target);
    const QString staging = stagingPath(file);
    removeLeftovers(staging);

    QSaveFile save(staging);
    const auto size = static_cast<qint64>(contents.size());
    // Committing does not notice that buffered bytes could not be written.
    if (!(save.open(QIODevice::WriteOnly) && save.write(contents.data(), size) == size && save.flush()
            && save.commit()))
        return false;
    if (file.exists())
        QFile::setPermissions(staging, file.permissions());
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(file.absoluteFilePath()).constData())
        != 0) {
        QFile::remove(staging);
        return false;
    }
    return true;
}

std::optional<std::string> setAside(const std::string& path)
{
    const QString from = toQtPath(path);
    QString to = from + ".unreadable";
    // Renaming never replaces a file that is there.
    for (int number = 2; !QFile::rename(from, to); ++number) {
        if (!QFileInfo::exists(to) || !QFileInfo::exists(from))
            return std::nullopt;
        to = from + ".unreadable-" + QString::number(number);
    }
    return path + to.sliced(from.size()).toStdString();
}

} // namespace Tavon::Ardenix::Platform
