/*
 * Decides where a picture is saved, under which name and in which file format, and hands the
 * raster to the GIF, BMP, JPEG or PNG writer. Two paths run through it: the coloured copy, whose
 * target is derived from the current file and the user folder, and Save As, where a kind and a
 * path lead to one format. FormatOf makes that Save As choice for both the refusal text and the
 * writing, so the two cannot disagree. The dialog's filter strings are built here too and mapped
 * back to a kind by comparing text. No state is kept between calls.
 */
#include "files/picture_saving.h"

#include "files/bmp_codec.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/file_replacing.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/png_codec.h"
#include "files/program_folders.h"
#include "files/raster_image.h"

#include <QCoreApplication>

#include <algorithm>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class SaveAsTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::SaveAs)
};

} // namespace

// FileNameOf drops the folder of currentFile, so the copy lands in userFolder wherever the picture
// was opened from. An empty result means that there is no name to save under, and both callers
// treat that as nothing to do.
QString ColouredCopyTarget(const QString& currentFile, const QString& userFolder)
{
    const QString name = WithPictureExtension(currentFile, kGifExtension);
    if (name.isEmpty())
        return {};
    return JoinPath(userFolder, FileNameOf(name));
}

bool SaveColouredCopy(const Raster& raster, const QString& currentFile,
                      const QString& programFolder, const QString& userName, QString* error)
{
    EnsureUserFolder(programFolder, userName);
    const QString userFolder = UserFolder(programFolder, userName);
    const QString target = ColouredCopyTarget(currentFile, userFolder);
    // True without a file written: callers cannot take success as proof that a copy exists.
    if (target.isEmpty())
        return true;
    if (!MayWriteInto(programFolder, userFolder, target, error))
        return false;
    return WriteGifFile(target, raster, error);
}

// Takes the same steps as SaveColouredCopy up to the write itself, and leaves the writing to the
// caller. True with an empty *target means that there is nothing to write, so the caller has to
// look at *target as well as at the result.
bool PrepareColouredCopy(const QString& currentFile, const QString& programFolder,
                         const QString& userName, QString* target, QString* error)
{
    EnsureUserFolder(programFolder, userName);
    const QString userFolder = UserFolder(programFolder, userName);
    *target = ColouredCopyTarget(currentFile, userFolder);
    if (target->isEmpty())
        return true;
    // CanReplaceFile is asked only once MayWriteInto has agreed to the place.
    return MayWriteInto(programFolder, userFolder, *target, error) &&
           CanReplaceFile(*target, error);
}

QList<SaveAsFilter> SaveAsFilters()
{
    // Three kinds share the pattern "*.bmp", so only the text tells them apart; two equal texts
    // would make SaveAsKindOfNameFilter give the first kind for both.
    return {
        {SaveAsKind::ColourGif, SaveAsTexts::tr("Рисунок (*.gif)"), QStringLiteral("*.gif")},
        {SaveAsKind::ColourBmp, SaveAsTexts::tr("Рисунок (*.bmp)"), QStringLiteral("*.bmp")},
        {SaveAsKind::Monochrome, SaveAsTexts::tr("Монохромный рисунок (*.bmp - в папку \"Img\")"),
         QStringLiteral("*.bmp")},
        {SaveAsKind::Prompt, SaveAsTexts::tr("Файл подсказки (*.bmp - в папку \"Img\\Help\")"),
         QStringLiteral("*.bmp")},
        {SaveAsKind::ColourPng, SaveAsTexts::tr("Рисунок (*.png)"), QStringLiteral("*.png")},
    };
}

namespace {

// QFileDialog takes the patterns from the last brackets of a name filter.
QString NameFilter(const QString& text, const QString& patterns)
{
    const QString bracketed = QStringLiteral(" (") + patterns + QLatin1Char(')');
    // "Рисунок (*.gif)" already ends with its pattern and stays as it is. The monochrome text has
    // more words inside its brackets, so " (*.bmp)" is added after them.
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

// Accepts the full name filter as well as the bare text. The texts are translated anew at each
// call, so a filter string kept from before a change of language no longer matches and falls back
// to ColourGif.
SaveAsKind SaveAsKindOfNameFilter(const QString& nameFilter)
{
    for (const SaveAsFilter& filter : SaveAsFilters())
        if (NameFilter(filter.text, filter.pattern) == nameFilter || filter.text == nameFilter)
            return filter.kind;
    return SaveAsKind::ColourGif;
}

QString SaveAsExtension(SaveAsKind kind)
{
    switch (kind) {
    case SaveAsKind::ColourGif:
        return kGifExtension;
    case SaveAsKind::ColourPng:
        return kPngExtension;
    case SaveAsKind::ColourBmp:
    case SaveAsKind::Monochrome:
    case SaveAsKind::Prompt:
        break;
    }
    return kBmpExtension;
}

QString WithSaveAsExtension(SaveAsKind kind, const QString& path)
{
    // An extension that is already there stays, even one the kind cannot write: for Monochrome
    // "cat" becomes "cat.bmp", while "cat.png" is left for SaveAsRefusal to turn down.
    if (path.isEmpty() || !ExtensionOf(path).isEmpty())
        return path;
    return path + SaveAsExtension(kind);
}

namespace {

// The patterns of extensions in small letters and in capitals, as files from
// cameras and downloads come: "*.png *.PNG".
QString BothCases(const QStringList& extensions)
{
    // {"tif", "tiff"} gives "*.tif *.tiff *.TIF *.TIFF"; mixed case such as "*.Tif" is not listed.
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    for (const QString& extension : extensions)
        patterns.append(QStringLiteral("*.") + extension.toUpper());
    return patterns.join(QLatin1Char(' '));
}

} // namespace

QStringList OpenNameFilters()
{
    // WebP and TIFF can be chosen for opening only; ColourFormatOf has no format for them.
    const QList<QPair<QString, QStringList>> kinds = {
        {QStringLiteral("GIF"), {QStringLiteral("gif")}},
        {QStringLiteral("BMP"), {QStringLiteral("bmp")}},
        {QStringLiteral("JPEG"),
         {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe")}},
        {QStringLiteral("PNG"), {QStringLiteral("png")}},
        {QStringLiteral("WebP"), {QStringLiteral("webp")}},
        {QStringLiteral("TIFF"), {QStringLiteral("tif"), QStringLiteral("tiff")}},
    };
    QStringList names;
    QStringList every;
    QStringList filters;
    for (const auto& [name, extensions] : kinds) {
        names.append(name);
        every.append(extensions);
        filters.append(NameFilter(SaveAsTexts::tr("Рисунок %1").arg(name), BothCases(extensions)));
    }
    // The filter for all pictures has to come after the loop, which gathers its names and
    // extensions, yet it goes first in the list.
    filters.prepend(
        NameFilter(SaveAsTexts::tr("Все рисунки: %1").arg(names.join(QStringLiteral(", "))),
                   BothCases(every)));
    filters.append(SaveAsTexts::tr("Все файлы (*)"));
    return filters;
}

QString ProposedSaveName(const QString& currentFile)
{
    const QString name = FileNameOf(currentFile);
    // Cuts at the first dot, not the last: "cat.v2.gif" proposes "cat". A name without a dot, or
    // one that begins with a dot, proposes nothing.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

// The longer side becomes 400 and the other follows in proportion, rounded down: 800 x 600 gives
// 400 x 300, and 100 x 50 grows to 400 x 200. The lower bound of 1 keeps very narrow pictures from
// vanishing, as 8192 x 10 would otherwise give a height of 0. The 64-bit kSide keeps the product
// from overflowing int.
QSize PromptFileSize(int width, int height)
{
    constexpr std::int64_t kSide = 400;
    if (width <= 0 || height <= 0)
        return {};
    if (width < height)
        return {static_cast<int>(std::max<std::int64_t>(1, width * kSide / height)), kSide};
    return {kSide, static_cast<int>(std::max<std::int64_t>(1, height * kSide / width))};
}

namespace {

// The files Save As can write, by the extension of the name.
enum class WrittenAs { kGif, kBmp, kJpeg, kPng, kMonochromeBmp, kPromptBmp, kNothing };

WrittenAs ColourFormatOf(const QString& path)
{
    if (HasExtension(path, kGifExtension))
        return WrittenAs::kGif;
    if (HasExtension(path, kBmpExtension))
        return WrittenAs::kBmp;
    if (HasJpegExtension(path))
        return WrittenAs::kJpeg;
    if (HasExtension(path, kPngExtension))
        return WrittenAs::kPng;
    return WrittenAs::kNothing;
}

// For the colour kinds the extension decides, not the chosen filter: ColourGif with "cat.png"
// writes a PNG.
WrittenAs FormatOf(SaveAsKind kind, const QString& path)
{
    switch (kind) {
    case SaveAsKind::ColourGif:
    case SaveAsKind::ColourBmp:
    case SaveAsKind::ColourPng:
        return ColourFormatOf(path);
    case SaveAsKind::Monochrome:
        return HasExtension(path, kBmpExtension) ? WrittenAs::kMonochromeBmp : WrittenAs::kNothing;
    case SaveAsKind::Prompt:
        // A prompt saved as GIF goes to the ordinary GIF writer at its full size; only the BMP
        // prompt is stretched by WritePromptBmp.
        if (HasExtension(path, kGifExtension))
            return WrittenAs::kGif;
        return HasExtension(path, kBmpExtension) ? WrittenAs::kPromptBmp : WrittenAs::kNothing;
    }
    return WrittenAs::kNothing;
}

// The extensions each kind writes, as the refusal names them.
QString WrittenExtensions(SaveAsKind kind)
{
    switch (kind) {
    case SaveAsKind::Monochrome:
        return SaveAsTexts::tr("Монохромный рисунок записывается только в виде BMP (.bmp).");
    case SaveAsKind::Prompt:
        return SaveAsTexts::tr("Файл подсказки записывается в виде BMP (.bmp) или GIF (.gif).");
    case SaveAsKind::ColourGif:
    case SaveAsKind::ColourBmp:
    case SaveAsKind::ColourPng:
        break;
    }
    return SaveAsTexts::tr("Рисунок можно записать в виде GIF (.gif), BMP (.bmp), "
                           "JPEG (.jpg, .jpeg, .jpe) или PNG (.png).");
}

// Plain stretching, pixel for pixel, as the original's stretch drawing does.
Raster StretchTo(const Raster& raster, QSize size)
{
    // The size already carries the proportions, so Qt need not keep them. The fast transformation
    // picks existing pixels instead of blending, so no new colours appear along the outlines.
    return ToRaster(RasterView(raster).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool WritePromptBmp(const Raster& raster, const QString& path, QString* error)
{
    // Has to come before the stretching, since PromptFileSize gives an invalid size for an empty
    // picture.
    if (raster.empty())
        return Fail(error, CannotWriteMessage(path, EmptyPictureReason()));
    return WriteBmpFile(path, StretchTo(raster, PromptFileSize(raster.width(), raster.height())),
                        error);
}

bool WriteAs(WrittenAs format, const Raster& raster, const QString& path, QString* error)
{
    switch (format) {
    case WrittenAs::kGif:
        return WriteGifFile(path, raster, error);
    case WrittenAs::kBmp:
        return WriteBmpFile(path, raster, error);
    case WrittenAs::kJpeg:
        return WriteJpegFile(path, raster, error);
    case WrittenAs::kPng:
        return WritePngFile(path, raster, error);
    case WrittenAs::kMonochromeBmp:
        return WriteMonochromeBmpFile(path, raster, error);
    case WrittenAs::kPromptBmp:
        return WritePromptBmp(raster, path, error);
    case WrittenAs::kNothing:
        break;
    }
    // Reached without setting *error; SaveAsPicture turns kNothing away beforehand, and any other
    // caller must do the same.
    return false;
}

} // namespace

QString SaveAsRefusal(SaveAsKind kind, const QString& path)
{
    if (FormatOf(kind, path) != WrittenAs::kNothing)
        return {};
    // Both values go into one arg call, so a file name that itself contains "%2" is not filled in
    // by the second.
    return SaveAsTexts::tr("Файл «%1» не записан: файлы с таким окончанием имени программа не "
                           "пишет. %2")
        .arg(FileNameOf(path), WrittenExtensions(kind));
}

// Refused means that no writer was called and *error holds the text of SaveAsRefusal; Failed means
// that the chosen writer was called and reported failure.
SaveAsResult SaveAsPicture(const Raster& raster, SaveAsKind kind, const QString& path,
                           QString* error)
{
    const WrittenAs format = FormatOf(kind, path);
    if (format == WrittenAs::kNothing) {
        Fail(error, SaveAsRefusal(kind, path));
        return SaveAsResult::Refused;
    }
    return WriteAs(format, raster, path, error) ? SaveAsResult::Written : SaveAsResult::Failed;
}

} // namespace kol
