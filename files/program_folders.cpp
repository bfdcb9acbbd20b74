#include "files/program_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool EnsureUserFolder(const QString& programFolder, const QString& userName)
{
    const QString folder = UserFolder(programFolder, userName);
    if (QFileInfo(folder).isDir())
        return true;
    return QDir().mkdir(folder);
}

void RemoveWorkingCopy(const QString& programFolder, const QString& userName)
{
    QFile::remove(WorkingCopyPath(programFolder, userName));
}

}  // namespace kol
