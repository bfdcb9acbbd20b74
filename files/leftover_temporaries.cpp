#include "files/leftover_temporaries.h"

#include "files/file_replacing.h"
#include "files/program_folders.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

namespace {

bool IsPlainEntry(const QString& path, mode_t kind)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           (status.st_mode & S_IFMT) == kind;
}

// The name a new template was written under before it took its own:
// QTemporaryFile's six letters or digits in place of "XXXXXX".
bool IsOldTemplateTemporaryName(const QString& name)
{
    const QLatin1StringView start(".kolorashka-");
    const QLatin1StringView end(".part");
    if (name.size() != start.size() + 6 + end.size() || !name.startsWith(start) ||
        !name.endsWith(end))
        return false;
    const QStringView letters = QStringView(name).sliced(start.size(), 6);
    return std::all_of(letters.begin(), letters.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

// The folders the program writes into: its own folder, Img with Help, and
// every real folder beside Img (the user folders). A link is no folder of
// the program's own, whatever it points to; the program folder itself may
// be one.
QStringList OwnFolders(const QString& programFolder)
{
    QStringList folders{programFolder};
    const QStringList entries =
        QDir(programFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QString folder = JoinPath(programFolder, entry);
        if (IsPlainEntry(folder, S_IFDIR))
            folders << folder;
    }
    const QString help = HelpFolder(programFolder);
    if (IsPlainEntry(ImgFolder(programFolder), S_IFDIR) && IsPlainEntry(help, S_IFDIR))
        folders << help;
    return folders;
}

} // namespace

QStringList RemoveLeftoverTemporaries(const QString& programFolder)
{
    const QString img = ImgFolder(programFolder);
    QStringList removed;
    for (const QString& folder : OwnFolders(programFolder)) {
        const bool inImg = folder == img;
        const QStringList names = QDir(folder).entryList({QStringLiteral(".kolorashka-*")},
                                                         QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            if (!IsTemporaryFileName(name) && !(inImg && IsOldTemplateTemporaryName(name)))
                continue;
            const QString path = JoinPath(folder, name);
            if (IsPlainEntry(path, S_IFREG) && ::unlink(QFile::encodeName(path).constData()) == 0)
                removed << path;
        }
    }
    return removed;
}

} // namespace kol
