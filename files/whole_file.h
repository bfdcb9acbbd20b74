#pragma once

#include "files/file_descriptor.h"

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

// A regular file of at most maxBytes bytes, opened with the checks of
// ReadWholeFile, for reading in pieces: what need not be held whole is not.
class ReadableFile {
public:
    // On a refusal valid() is false and *error says why, as ReadWholeFile would.
    ReadableFile(const QString& path, QString* error, qint64 maxBytes);

    bool valid() const { return file_.has_value(); }
    // The size the file had when it was opened.
    qint64 size() const { return size_; }
    // Reads the next bytes until `bytes` are in or the file ends; gives the
    // count read, or -1 with *error naming the file and the reason.
    qsizetype Read(char* data, qsizetype bytes, QString* error);
    // What was read first, then the rest of the file; refused when the file
    // holds more than its size said.
    std::optional<QByteArray> ReadRest(QByteArray start, QString* error);

private:
    QString path_;
    std::optional<FileDescriptor> file_;
    qint64 size_ = 0;
};

// Replaces the file with bytes and syncs it to disk (ReplaceFile): a failure
// leaves the old file as it was, and a symlink in its place is replaced
// rather than followed. On failure *error names the file and the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error);

// The same without the sync to disk: for files the program alone reads back,
// such as the working copy, which is made anew at every opening.
bool WriteScratchFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace kol
