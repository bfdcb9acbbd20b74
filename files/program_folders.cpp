/*
 * Forms the program's paths by joining text and guards the operations that create or delete things
 * under the program folder. The path functions build on one another through JoinPath and touch no
 * disk, while MakeUserFolder, MayWriteInto and RemoveWorkingCopy first ask IsLinkedFolder whether
 * a link stands in the folder's place. No state is kept between calls: each check describes the
 * disk at that moment.
 */
#include "files/program_folders.h"

#include "files/file_messages.h"
#include "files/system_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace kol {

QString CurrentProgramFolder()
{
    return QDir::currentPath();
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString CleanAbsolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool SameFile(const QString& one, const QString& other)
{
    return CleanAbsolutePath(one) == CleanAbsolutePath(other);
}

QString ImgFolder(const QString& programFolder)
{
    return JoinPath(programFolder, QStringLiteral("Img"));
}

QString HelpFolder(const QString& programFolder)
{
    return JoinPath(ImgFolder(programFolder), QStringLiteral("Help"));
}

QString SettingsFilePath(const QString& programFolder)
{
    return JoinPath(ImgFolder(programFolder), QStringLiteral("sys.ini"));
}

QString TemplatePath(const QString& programFolder, const QString& templateName)
{
    return JoinPath(ImgFolder(programFolder), templateName);
}

QString UserFolder(const QString& programFolder, const QString& userName)
{
    // Without this case JoinPath would leave a "/" at the end: "/p" and "" would give "/p/".
    if (userName.isEmpty())
        return programFolder;
    return JoinPath(programFolder, userName);
}

QString WorkingCopyPath(const QString& programFolder, const QString& userName)
{
    return JoinPath(UserFolder(programFolder, userName), kWorkingCopyName);
}

namespace {

// Whether folder stands as a link, not as a folder of the program folder's
// own; the program folder itself is taken as it is.
bool IsLinkedFolder(const QString& programFolder, const QString& folder)
{
    // An empty user name makes the user folder the program folder itself, which is allowed to be a
    // link, so it is let through before the disk is asked.
    if (CleanAbsolutePath(folder) == CleanAbsolutePath(programFolder))
        return false;
    struct stat status {};
    // lstat looks at the entry itself, where stat would follow a link and describe the folder
    // behind it. If lstat fails, as for a missing folder, the answer is false and the caller goes
    // on.
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

bool MayWriteInto(const QString& programFolder, const QString& folder, const QString& file,
                  QString* error)
{
    if (IsLinkedFolder(programFolder, folder))
        return Fail(error, CannotWriteMessage(file, LinkInPlaceOfFolderReason()));
    return true;
}

bool MakeUserFolder(const QString& programFolder, const QString& userName, QString* error)
{
    const QString folder = UserFolder(programFolder, userName);
    // This has to come before the isDir test, which follows links and would accept a link to a
    // folder as the user folder.
    if (IsLinkedFolder(programFolder, folder))
        return Fail(error, CannotMakeFolderMessage(folder, LinkInPlaceOfFolderReason()));
    if (QFileInfo(folder).isDir())
        return true;
    // mkdir makes one level only and fails if a plain file has the name; errno then supplies the
    // reason for the message.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return true;
    return Fail(error,
                CannotMakeFolderMessage(folder, SystemErrorReason(errno, FileAccess::Writing)));
}

bool EnsureUserFolder(const QString& programFolder, const QString& userName)
{
    return MakeUserFolder(programFolder, userName, nullptr);
}

void RemoveWorkingCopy(const QString& programFolder, const QString& userName)
{
    // Removing by path would follow a link in the folder's place and delete a TempFile.bmp
    // somewhere else.
    if (IsLinkedFolder(programFolder, UserFolder(programFolder, userName)))
        return;
    QFile::remove(WorkingCopyPath(programFolder, userName));
}

} // namespace kol
