#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading and writing a file in one piece.
namespace kol {

// The whole content of a regular file of at most maxBytes bytes. Nothing else
// is read: a FIFO, a device or a socket is refused without being opened (a
// FIFO would block the program), and a file that holds more than its size
// says, as the files below /proc do, is refused after one byte more than that
// size. So no read takes more than maxBytes + 1 bytes. On failure *error names
// the file and the reason (missing, a folder, no regular file, unreadable,
// too big, out of memory).
std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error, qint64 maxBytes);

// Replaces the file with bytes and syncs it to disk (ReplaceFile): a failure
// leaves the old file as it was, and a symlink in its place is replaced
// rather than followed. On failure *error names the file and the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error);

// The same without the sync to disk: for files the program alone reads back,
// such as the working copy, which is made anew at every opening.
bool WriteScratchFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace kol
