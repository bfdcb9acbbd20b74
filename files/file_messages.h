#pragma once

#include <QString>

class QImageWriter;

// The texts of file failures, as the user reads them in an error box.
namespace kol {

// "Не удалось открыть файл «path»: reason"
QString CannotOpenMessage(const QString& path, const QString& reason);
// "Не удалось записать файл «path»: reason"
QString CannotWriteMessage(const QString& path, const QString& reason);
// "Не удалось создать папку «path»: reason"
QString CannotMakeFolderMessage(const QString& path, const QString& reason);

// Reasons shared by the decoders.
QString DamagedPictureReason();
QString TooLargePictureReason(qint64 width, qint64 height);
// A side beyond kMaxPictureSide, where a reader reduces the picture while it
// decodes and so takes more pixels than a picture opened whole.
QString TooLargeSideReason(qint64 width, qint64 height);
QString EmptyPictureReason();
QString NotEnoughMemoryReason();
// A link stands where one of the program's own folders should be.
QString LinkInPlaceOfFolderReason();
// Why Qt could not code a picture into memory. Qt's own text is English and
// says nothing to a parent.
QString ImageWriterFailureReason(const QImageWriter& writer);

// Sets *error to message when error is not null; returns false so that a
// failing function can end with `return Fail(error, ...)`.
bool Fail(QString* error, const QString& message);

} // namespace kol
