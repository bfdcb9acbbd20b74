#include "files/file_names.h"

namespace kol {

QString FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtensionOf(const QString& path)
{
    const QString name = FileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

bool HasExtension(const QString& path, const QString& extension)
{
    return ExtensionOf(path) == extension;
}

QString ReplaceExtension(const QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        return text;
    return text.left(at + 1) + to.mid(1);
}

QString BaseNameOf(const QString& path)
{
    const QString name = FileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString WithPictureExtension(const QString& text, const QString& to)
{
    if (HasExtension(text, to))
        return text;
    for (const QString& from : {kBmpExtension, kGifExtension, kJpgExtension})
        if (HasExtension(text, from))
            return ReplaceExtension(text, from, to);
    return {};
}

QString ColouredCopyName(const QString& fileName)
{
    return WithPictureExtension(fileName, kGifExtension);
}

}  // namespace kol
