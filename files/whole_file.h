#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading and writing a file in one piece.
namespace kol {

// The whole content of a file of at most maxBytes bytes. On failure *error
// names the file and the reason (missing, a folder, unreadable, too big).
std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error, qint64 maxBytes);

// Replaces the file with bytes. The bytes go to a temporary file in the same
// folder that is renamed over the target only when all of it was written, so
// a failure leaves the old file as it was. On failure *error names the file.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error);

// Writes a scratch file in place, without the temporary file and the sync
// to disk of WriteWholeFile: for files the program alone reads back, such as
// the working copy. On failure *error names the file.
bool WriteScratchFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace kol
