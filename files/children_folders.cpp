/*
 * Looks one level below the program folder and keeps the names of the subfolders that hold a
 * coloured picture. The disk is read anew on every call.
 */
#include "files/children_folders.h"

#include "files/file_names.h"
#include "files/program_folders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kol {
namespace {

bool HoldsColouredPicture(const QString& folder)
{
    // Hidden files count too, so a picture named just ".gif" is found.
    const QDir::Filters kinds = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    const QStringList gifs =
        QDir(folder).entryList({QStringLiteral("*") + kGifExtension}, kinds, QDir::Unsorted);
    return std::any_of(gifs.begin(), gifs.end(), [&](const QString& name) {
        return QFileInfo(JoinPath(folder, name)).isFile();
    });
}

} // namespace

QStringList ChildrenWithPictures(const QString& programFolder)
{
    const QDir program(programFolder);
    const QString img = CleanAbsolutePath(ImgFolder(programFolder));
    QStringList children;
    for (const QFileInfo& entry :
         program.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // Both paths are cleaned the same way, so that one folder compares equal as text.
        if (entry.isSymLink() || CleanAbsolutePath(entry.filePath()) == img)
            continue;
        if (HoldsColouredPicture(entry.filePath()))
            children << entry.fileName();
    }
    // Names equal but for case are ordered by exact comparison, "Anna" before "anna"; otherwise
    // their order would depend on the unsorted listing.
    std::sort(children.begin(), children.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return children;
}

} // namespace kol
