/*
 * Takes paths apart as plain text, without touching the disk, and swaps picture extensions. A name
 * starts after the last slash and its extension at the last dot, which belongs to the extension.
 */
#include "files/file_names.h"

namespace kol {

namespace {

// Where the file name of path begins.
qsizetype FileNameStart(const QString& path)
{
    // With no slash lastIndexOf gives -1, so the name starts at 0; a path ending in a slash has an
    // empty name.
    return path.lastIndexOf(QLatin1Char('/')) + 1;
}

} // namespace

QString FileNameOf(const QString& path)
{
    return path.mid(FileNameStart(path));
}

QString ExtensionOf(const QString& path)
{
    const QString name = FileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

bool HasExtension(const QString& path, const QString& extension)
{
    return ExtensionOf(path).compare(extension, Qt::CaseInsensitive) == 0;
}

bool HasJpegExtension(const QString& path)
{
    return HasExtension(path, kJpgExtension) || HasExtension(path, QStringLiteral(".jpeg")) ||
           HasExtension(path, QStringLiteral(".jpe"));
}

QString ReplaceExtension(const QString& text, const QString& from, const QString& to)
{
    // The search starts at the file name, so a match in a folder's name is left alone. The first
    // match counts and all after it is dropped: ".bmp" to ".gif" turns "a.bmp.old" into "a.gif".
    // The dot is kept from text, so both extensions must begin with one.
    const qsizetype at = text.indexOf(from, FileNameStart(text), Qt::CaseInsensitive);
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
    // An empty result tells the caller that the extension is none of those known here.
    return {};
}

QString ColouredCopyName(const QString& fileName)
{
    // "photo.png" is not known here, so its base name gives "photo.gif"; ".png" becomes
    // ".png.gif", and an empty name stays empty.
    const QString known = WithPictureExtension(fileName, kGifExtension);
    if (!known.isEmpty() || fileName.isEmpty())
        return known;
    // A name that is all extension (".png") keeps it, so the copy has a name.
    const QString base = BaseNameOf(fileName);
    return (base.isEmpty() ? fileName : base) + kGifExtension;
}

} // namespace kol
