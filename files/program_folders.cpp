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
    if (userName.isEmpty())
        return programFolder;
    return JoinPath(programFolder, userName);
}

QString WorkingCopyPath(const QString& programFolder, const QString& userName)
{
    return JoinPath(UserFolder(programFolder, userName), QStringLiteral("TempFile.bmp"));
}

bool MakeUserFolder(const QString& programFolder, const QString& userName, QString* error)
{
    const QString folder = UserFolder(programFolder, userName);
    if (QFileInfo(folder).isDir())
        return true;
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return true;
    return Fail(error, CannotMakeFolderMessage(folder, SystemErrorReason(errno)));
}

bool EnsureUserFolder(const QString& programFolder, const QString& userName)
{
    return MakeUserFolder(programFolder, userName, nullptr);
}

void RemoveWorkingCopy(const QString& programFolder, const QString& userName)
{
    QFile::remove(WorkingCopyPath(programFolder, userName));
}

} // namespace kol
