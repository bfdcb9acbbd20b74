#include "files/template_list.h"

#include "files/picture_limits.h"
#include "files/program_folders.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace kol {

namespace {

// Whether the entry, followed through links, is a regular file small enough
// to be read. stat never opens the entry, so a FIFO cannot block here.
bool CanOpen(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_size <= kMaxPictureFileBytes;
}

QStringList SortedTemplates(const QDir& folder, const QString& pattern)
{
    // Every kind of entry is looked at, hidden ones too, the pattern matched
    // in any letter case: templates copied from elsewhere are often "CAR.BMP".
    // Which of them can open is decided by CanOpen alone.
    const QDir::Filters kinds =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList names = folder.entryList({pattern}, kinds, QDir::Unsorted);
    names.removeIf([&](const QString& name) { return !CanOpen(JoinPath(folder.path(), name)); });
    // Plain character order: the same on every machine, whatever the locale.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QStringList ScanTemplates(const QString& imgFolder, int maxNames)
{
    const QDir folder(imgFolder);
    QStringList names;
    if (maxNames <= 0 || !folder.exists())
        return names;
    for (const QString& pattern : {QStringLiteral("*.bmp"), QStringLiteral("*.gif")}) {
        const QStringList found = SortedTemplates(folder, pattern);
        const qsizetype room = maxNames - names.size();
        names.append(found.mid(0, std::min(room, found.size())));
    }
    return names;
}

} // namespace kol
