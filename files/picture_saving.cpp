/*
 * Saves a raster as the user's coloured copy or as one of the Save As kinds, and supplies the
 * texts for the file dialogs. The automatic save makes the user folder, works out the target,
 * checks that the folder is no link and then writes. PrepareColouredCopy takes the same steps but
 * ends with a check instead of the write. For Save As, the chosen name filter is mapped back to a
 * kind, and SaveAsPicture combines that kind with the extension of the path.
 */
#include "files/picture_saving.h"

#include "files/bmp_codec.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/file_replacing.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/program_folders.h"
#include "files/raster_image.h"

#include <algorithm>

namespace kol {

QString ColouredCopyTarget(const QString& currentFile, const QString& userFolder)
{
    const QString name = WithPictureExtension(currentFile, kGifExtension);
    // JoinPath with an empty name would give the user folder itself, and the callers' isEmpty
    // tests would then miss that there is nothing to save.
    if (name.isEmpty())
        return {};
    return JoinPath(userFolder, FileNameOf(name));
}

bool SaveColouredCopy(const Raster& raster, const QString& currentFile,
                      const QString& programFolder, const QString& userName, QString* error)
{
    // The result is not looked at: if the folder could not be made, the write below has to fail
    // and reports it.
    EnsureUserFolder(programFolder, userName);
    const QString userFolder = UserFolder(programFolder, userName);
    const QString target = ColouredCopyTarget(currentFile, userFolder);
    // Success, so that a picture without a target does not stop the change of picture or user that
    // asked for the save.
    if (target.isEmpty())
        return true;
    if (!MayWriteInto(programFolder, userFolder, target, error))
        return false;
    return WriteGifFile(target, raster, error);
}

bool PrepareColouredCopy(const QString& currentFile, const QString& programFolder,
                         const QString& userName, QString* target, QString* error)
{
    EnsureUserFolder(programFolder, userName);
    const QString userFolder = UserFolder(programFolder, userName);
    *target = ColouredCopyTarget(currentFile, userFolder);
    if (target->isEmpty())
        return true;
    // The link test comes first and ends the check when it fails, so *error keeps its message.
    return MayWriteInto(programFolder, userFolder, *target, error) &&
           CanReplaceFile(*target, error);
}

QList<SaveAsFilter> SaveAsFilters()
{
    // Three of the four share the pattern "*.bmp", so the text is what tells the kinds apart. Keep
    // the texts distinct, or SaveAsKindOfNameFilter returns the earlier kind.
    return {
        {SaveAsKind::ColourGif, QStringLiteral("Рисунок (*.gif)"), QStringLiteral("*.gif")},
        {SaveAsKind::ColourBmp, QStringLiteral("Рисунок (*.bmp)"), QStringLiteral("*.bmp")},
        {SaveAsKind::Monochrome, QStringLiteral("Монохромный рисунок (*.bmp - в папку \"Img\")"),
         QStringLiteral("*.bmp")},
        {SaveAsKind::Prompt, QStringLiteral("Файл подсказки (*.bmp - в папку \"Img\\Help\")"),
         QStringLiteral("*.bmp")},
    };
}

namespace {

// QFileDialog takes the patterns from the last brackets of a name filter.
QString NameFilter(const QString& text, const QString& patterns)
{
    // "Рисунок (*.gif)" already ends with its pattern and stays as it is. The monochrome text ends
    // in brackets that hold words as well, which the dialog would take for patterns, so " (*.bmp)"
    // is added after them.
    const QString bracketed = QStringLiteral(" (") + patterns + QLatin1Char(')');
    if (text.endsWith(bracketed))
        return text;
    return text + bracketed;
}

} // namespace

QStringList SaveAsNameFilters()
{
    QStringList filters;
    for (const SaveAsFilter& filter : SaveAsFilters())
        filters.append(NameFilter(filter.text, filter.pattern));
    return filters;
}

SaveAsKind SaveAsKindOfNameFilter(const QString& nameFilter)
{
    // Matches the filter as the dialog got it and also the bare text without added brackets.
    for (const SaveAsFilter& filter : SaveAsFilters())
        if (NameFilter(filter.text, filter.pattern) == nameFilter || filter.text == nameFilter)
            return filter.kind;
    return SaveAsKind::ColourGif;
}

QStringList OpenNameFilters()
{
    return {NameFilter(QStringLiteral("Все рисунки GIF, BMP"), QStringLiteral("*.gif *.bmp")),
            QStringLiteral("Рисунок (*.gif)"), QStringLiteral("Рисунок (*.bmp)")};
}

QString ProposedSaveName(const QString& currentFile)
{
    const QString name = FileNameOf(currentFile);
    // The first dot counts, not the last: "cat.v2.gif" proposes "cat".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QSize PromptFileSize(int width, int height)
{
    // 64 bits wide, so that side * 400 cannot overflow an int.
    constexpr std::int64_t kSide = 400;
    // Also keeps the divisions below from dividing by zero; the result is an invalid QSize.
    if (width <= 0 || height <= 0)
        return {};
    if (width < height)
        return {static_cast<int>(std::max<std::int64_t>(1, width * kSide / height)), kSide};
    // 800 x 600 gives 400 x 300, and a small 100 x 50 is enlarged to 400 x 200. For 1000 x 2 the
    // division gives 0, which max raises to 1.
    return {kSide, static_cast<int>(std::max<std::int64_t>(1, height * kSide / width))};
}

namespace {

// Plain stretching, pixel for pixel, as the original's stretch drawing does.
Raster StretchTo(const Raster& raster, QSize size)
{
    // The size already carries the proportions, so the aspect ratio is ignored to get exactly that
    // size. The fast mode picks existing pixels and blends none, so no new colours appear along
    // the outlines.
    return ToRaster(RasterView(raster).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

SaveAsResult ResultOf(bool written)
{
    return written ? SaveAsResult::Written : SaveAsResult::Failed;
}

SaveAsResult SaveColourKind(const Raster& raster, const QString& path, QString* error)
{
    if (HasExtension(path, kJpgExtension))
        return ResultOf(WriteJpegFile(path, raster, error));
    if (HasExtension(path, kBmpExtension))
        return ResultOf(WriteBmpFile(path, raster, error));
    if (HasExtension(path, kGifExtension))
        return ResultOf(WriteGifFile(path, raster, error));
    // *error is left untouched here: an extension with no writer is not a failure.
    return SaveAsResult::NothingWritten;
}

SaveAsResult SavePromptKind(const Raster& raster, const QString& path, QString* error)
{
    if (HasExtension(path, kGifExtension))
        return ResultOf(WriteGifFile(path, raster, error));
    if (!HasExtension(path, kBmpExtension))
        return SaveAsResult::NothingWritten;
    // Must come before the scaling, since PromptFileSize has no usable size for an empty raster.
    if (raster.empty())
        return ResultOf(Fail(error, CannotWriteMessage(path, EmptyPictureReason())));
    return ResultOf(WriteBmpFile(
        path, StretchTo(raster, PromptFileSize(raster.width(), raster.height())), error));
}

} // namespace

SaveAsResult SaveAsPicture(const Raster& raster, SaveAsKind kind, const QString& path,
                           QString* error)
{
    switch (kind) {
    case SaveAsKind::ColourGif:
    case SaveAsKind::ColourBmp:
        return SaveColourKind(raster, path, error);
    case SaveAsKind::Monochrome:
        if (!HasExtension(path, kBmpExtension))
            return SaveAsResult::NothingWritten;
        return ResultOf(WriteMonochromeBmpFile(path, raster, error));
    case SaveAsKind::Prompt:
        return SavePromptKind(raster, path, error);
    }
    // Reached only by a value outside the enumeration. With no default in the switch, compilers
    // can warn when a new kind is not handled.
    return SaveAsResult::NothingWritten;
}

} // namespace kol
