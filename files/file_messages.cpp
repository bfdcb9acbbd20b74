/*
 * Builds the Russian texts of file failures, each passed through Qt's translation. The message
 * functions name a path and take a reason, which the reason functions here can supply; Fail then
 * hands the finished text to the caller. Nothing is kept between calls.
 */
#include "files/file_messages.h"

#include "files/picture_limits.h"

#include <QCoreApplication>
#include <QImageWriter>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class FileMessageTexts {
    // Translations are looked up under this context name, so changing it would lose those already
    // made.
    Q_DECLARE_TR_FUNCTIONS(kol::FileMessages)
};

} // namespace

QString CannotOpenMessage(const QString& path, const QString& reason)
{
    // Both values go into one arg call, which fills the places in a single pass. With chained
    // calls a path such as "a%2.bmp" would have its own "%2" replaced by the reason.
    return FileMessageTexts::tr("Не удалось открыть файл «%1»: %2").arg(path, reason);
}

QString CannotWriteMessage(const QString& path, const QString& reason)
{
    return FileMessageTexts::tr("Не удалось записать файл «%1»: %2").arg(path, reason);
}

QString CannotMakeFolderMessage(const QString& path, const QString& reason)
{
    return FileMessageTexts::tr("Не удалось создать папку «%1»: %2").arg(path, reason);
}

QString DamagedPictureReason()
{
    return FileMessageTexts::tr("рисунок повреждён или имеет неизвестный формат");
}

QString TooLargePictureReason(qint64 width, qint64 height)
{
    // Each arg fills the lowest place number left, so the calls must keep this order; chaining is
    // fine here because numbers contain no percent sign.
    return FileMessageTexts::tr("рисунок %1 x %2 слишком велик (можно не больше %3 точек, "
                                "не больше %4 точек по стороне)")
        .arg(width)
        .arg(height)
        .arg(kMaxPicturePixels)
        .arg(kMaxPictureSide);
}

QString TooLargeSideReason(qint64 width, qint64 height)
{
    return FileMessageTexts::tr(
               "рисунок %1 x %2 слишком велик (можно не больше %3 точек по стороне)")
        .arg(width)
        .arg(height)
        .arg(kMaxPictureSide);
}

QString LinkInPlaceOfFolderReason()
{
    return FileMessageTexts::tr("вместо папки стоит ссылка на другое место");
}

QString EmptyPictureReason()
{
    return FileMessageTexts::tr("в рисунке нет ни одной точки");
}

QString NotEnoughMemoryReason()
{
    return FileMessageTexts::tr("не хватает памяти");
}

QString ImageWriterFailureReason(const QImageWriter& writer)
{
    // In memory the device fails only when the buffer cannot grow.
    if (writer.error() == QImageWriter::DeviceError)
        return NotEnoughMemoryReason();
    // The format is a short byte string such as "bmp", shown to the user as "BMP".
    return FileMessageTexts::tr("рисунок нельзя записать в формате %1")
        .arg(QString::fromLatin1(writer.format()).toUpper());
}

bool Fail(QString* error, const QString& message)
{
    // Callers that want no text pass null, and the result is false all the same.
    if (error)
        *error = message;
    return false;
}

} // namespace kol
