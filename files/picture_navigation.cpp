/*
 * Steps through the picture list and chooses which file stands for a list entry. The path
 * functions build candidates in the user folder, and FirstExisting takes the first one on disk at
 * that moment. The fallback in Img is returned untested, so a missing template shows up when the
 * caller opens it.
 */
#include "files/picture_navigation.h"

#include "files/file_names.h"
#include "files/program_folders.h"

#include <QFileInfo>

namespace kol {

namespace {

bool IsFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The first of the candidates that is an existing file, else the template.
QString FirstExisting(std::initializer_list<QString> candidates, const QString& templatePath)
{
    for (const QString& candidate : candidates)
        if (IsFile(candidate))
            return candidate;
    return templatePath;
}

} // namespace

int PreviousPictureIndex(int index, int count)
{
    if (count <= 0)
        return index;
    // With count 5, index 0 gives 4 and index 3 gives 2.
    return index - 1 >= 0 ? index - 1 : count - 1;
}

int NextPictureIndex(int index, int count)
{
    if (count <= 0)
        return index;
    return index + 1 <= count - 1 ? index + 1 : 0;
}

int ClampPictureIndex(int index, int count)
{
    return index >= 0 && index < count ? index : 0;
}

QString ListPicturePath(const QString& programFolder, const QString& userName,
                        const QString& templateName)
{
    // An empty name joined to Img would give the folder's own path instead of "nothing to open".
    if (templateName.isEmpty())
        return {};
    const QString b = JoinPath(UserFolder(programFolder, userName), templateName);
    // For "cat.bmp" a is "cat.gif" and b is "cat.bmp", both in the user folder. For other
    // extensions the two are equal, and testing the same path twice does no harm.
    const QString a = HasExtension(templateName, kBmpExtension)
                          ? ReplaceExtension(b, kBmpExtension, kGifExtension)
                          : b;
    return FirstExisting({a, b}, TemplatePath(programFolder, templateName));
}

QString FirstStartPicturePath(const QString& programFolder, const QString& userName,
                              const QString& templateName)
{
    if (templateName.isEmpty())
        return {};
    // Stays equal to templateName when the extension is neither of the two. Unlike
    // ListPicturePath, the template's own name is tried first here, so "cat.bmp" comes before
    // "cat.gif".
    QString other = templateName;
    if (HasExtension(templateName, kBmpExtension))
        other = ReplaceExtension(templateName, kBmpExtension, kGifExtension);
    else if (HasExtension(templateName, kGifExtension))
        other = ReplaceExtension(templateName, kGifExtension, kBmpExtension);
    const QString userFolder = UserFolder(programFolder, userName);
    return FirstExisting({JoinPath(userFolder, templateName), JoinPath(userFolder, other)},
                         TemplatePath(programFolder, templateName));
}

QString StartPicturePath(const QString& programFolder, const QString& userName,
                         const QString& currentFile, const QString& templateName)
{
    if (IsFile(currentFile))
        return currentFile;
    return ListPicturePath(programFolder, userName, templateName);
}

} // namespace kol
