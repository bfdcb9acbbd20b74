#include "files/picture_opening.h"

#include "files/bmp_codec.h"
#include "files/bmp_rows_writing.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/file_replacing.h"
#include "files/picture_decoding.h"
#include "files/program_folders.h"
#include "files/program_version.h"
#include "files/prompt_sample.h"
#include "files/whole_file.h"

#include <QCoreApplication>
#include <QFile>

#include <functional>
#include <new>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class OpeningTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::PictureOpening)
};

// The part of path that the test for a folder named Img looks at: below the
// program folder when path lies inside it, else the whole path.
QString PathBelowProgramFolder(const QString& path, const QString& programFolder)
{
    QString folder = programFolder;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!folder.isEmpty() && path.startsWith(folder + QLatin1Char('/')))
        return path.mid(folder.size());
    return path;
}

QString ColouredCopyPath(const QString& path, const PictureFolders& folders)
{
    const QString name = ColouredCopyName(FileNameOf(path));
    if (name.isEmpty())
        return {};
    return JoinPath(UserFolder(folders.programFolder, folders.userName), name);
}

// The scratch file that an earlier version of the conversion left in the
// user folder; the opening leaves none behind.
void RemoveConversionScratch(const PictureFolders& folders)
{
    QFile::remove(JoinPath(UserFolder(folders.programFolder, folders.userName),
                           QStringLiteral("TempFile2.bmp")));
}

// Whether the working copy can be written, as far as is known before writing.
bool CanWriteWorkingCopy(const PictureFolders& folders, QString* error)
{
    EnsureUserFolder(folders.programFolder, folders.userName);
    return CanReplaceFile(WorkingCopyPath(folders.programFolder, folders.userName), error);
}

// The working copy's path, once it is known that the program may write there.
bool WorkingCopyTarget(const PictureFolders& folders, QString* path, QString* error)
{
    EnsureUserFolder(folders.programFolder, folders.userName);
    *path = WorkingCopyPath(folders.programFolder, folders.userName);
    return MayWriteInto(folders.programFolder, UserFolder(folders.programFolder, folders.userName),
                        *path, error);
}

// The working copy is the program's own scratch file: it is written in place,
// without the sync to disk that the files the user keeps get, and coded into
// the file a few rows at a time rather than held whole in memory first.
bool WriteWorkingCopyFrom(const QString& path, const Pixel* pixels, int width, int height,
                          const std::function<void()>& written, QString* error)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return Fail(error, CannotWriteMessage(path, EmptyPictureReason()));
    return ReplaceFile(
        path,
        [&](int fd) {
            const int failure = WriteBmpRows(fd, pixels, width, height);
            written();
            return failure;
        },
        FileSync::None, error);
}

} // namespace

bool WriteWorkingCopy(const Raster& picture, const PictureFolders& folders, QString* error)
{
    QString path;
    if (!WorkingCopyTarget(folders, &path, error))
        return false;
    return WriteWorkingCopyFrom(
        path, picture.data(), picture.width(), picture.height(), [] {}, error);
}

bool WriteWorkingCopy(RasterLoan picture, const PictureFolders& folders, QString* error)
{
    QString path;
    if (!WorkingCopyTarget(folders, &path, error))
        return false;
    // The loan goes back once the rows are in the file: the window may change
    // its picture while the file is closed and put in place.
    return WriteWorkingCopyFrom(
        path, picture.data(), picture.width(), picture.height(), [&picture] { picture.Return(); },
        error);
}

QString PictureCaption(const QString& colouredCopyName, int width, int height)
{
    return OpeningTexts::tr("Колорашка v%1   -   файл:  %2   (%3 x %4)")
        .arg(QString::fromLatin1(kProgramVersion), colouredCopyName)
        .arg(width)
        .arg(height);
}

bool OpensAsBlackAndWhite(const QString& path, const QString& programFolder, int bmpBitsPerPixel)
{
    const bool belowImg =
        PathBelowProgramFolder(path, programFolder).contains(QLatin1String("/Img/"));
    if (HasExtension(path, kGifExtension) || HasExtension(path, kJpgExtension))
        return belowImg;
    if (HasExtension(path, kBmpExtension))
        return belowImg && BmpBitsConvertToBlackAndWhite(bmpBitsPerPixel);
    return false;
}

void MakeBlackAndWhite(Raster& raster)
{
    constexpr Pixel kWhitePixel = ToPixel(kWhite);
    Pixel* pixel = raster.data();
    for (std::size_t i = 0; i < raster.pixelCount(); ++i)
        pixel[i] = pixel[i] == kWhitePixel ? kWhitePixel : kOutlinePixel;
}

namespace {

std::optional<OpenedPicture> OpenWithinMemory(const QString& path, const PictureFolders& folders,
                                              QString* error, WorkingCopy workingCopy)
{
    std::optional<DecodedPicture> decoded = ReadPictureFile(path, error);
    if (!decoded)
        return std::nullopt;

    OpenedPicture opened;
    opened.picture = std::move(decoded->raster);
    opened.convertedToBlackAndWhite =
        OpensAsBlackAndWhite(path, folders.programFolder, decoded->bmpBitsPerPixel);
    if (opened.convertedToBlackAndWhite)
        MakeBlackAndWhite(opened.picture);

    const bool workingCopyReady = workingCopy == WorkingCopy::kWritten
                                      ? WriteWorkingCopy(opened.picture, folders, error)
                                      : CanWriteWorkingCopy(folders, error);
    if (!workingCopyReady)
        return std::nullopt;
    RemoveConversionScratch(folders);

    opened.currentFile = ColouredCopyPath(path, folders);
    opened.caption = PictureCaption(FileNameOf(opened.currentFile), opened.picture.width(),
                                    opened.picture.height());
    opened.samplePath = PromptSamplePath(opened.currentFile, folders.programFolder);
    return opened;
}

} // namespace

std::optional<OpenedPicture> OpenPictureFile(const QString& path, const PictureFolders& folders,
                                             QString* error, WorkingCopy workingCopy)
{
    // Decoding, converting and writing the working copy each hold the picture
    // once more; running out of memory on the way is a failed opening.
    try {
        return OpenWithinMemory(path, folders, error, workingCopy);
    } catch (const std::bad_alloc&) {
        Fail(error, CannotOpenMessage(path, NotEnoughMemoryReason()));
        return std::nullopt;
    }
}

} // namespace kol
