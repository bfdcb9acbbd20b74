#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading and writing a file in one piece.
namespace kol {

// The whole content of a file of at most maxBytes bytes. On failure *error
// names the file and the reason (missing, a folder, unreadable, too big).
std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error, qint64 maxBytes);

// Replaces the file with bytes and syncs it to disk (ReplaceFile): a failure
// leaves the old file as it was, and a symlink in its place is replaced
// rather than followed. On failure *error names the file and the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error);

// The same without the sync to disk: for files the program alone reads back,
// such as the working copy, which is made anew at every opening.
bool WriteScratchFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace kol
