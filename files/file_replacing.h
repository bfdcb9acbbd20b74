#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

// Replacing a file with new content in one step, and adding a new file the
// same way.
namespace kol {

enum class FileSync {
    ToDisk, // the content and the folder entry reach the disk before success
    None,   // for scratch files that only the running program reads back
};

// Writes bytes to a temporary file with a short name of its own in the
// target's folder, then renames it over the target. The last part of path is
// never followed: when it is a symlink, the link itself is replaced by the
// new file and whatever it pointed to stays untouched. The temporary name
// does not grow with the target's, so any name the folder can hold can be
// rewritten. An existing file's permissions are kept. On failure nothing is
// left behind, the old file stays as it was, and *error names the file and
// the reason.
bool ReplaceFile(const QString& path, const QByteArray& bytes, FileSync sync, QString* error);

// Writes the content of the new file into the open file descriptor fd, as
// many pieces as it likes; gives 0 or the errno of a failure.
using ContentWriter = std::function<int(int fd)>;

// ReplaceFile with content written piece by piece, for content that need
// not be held whole in memory first.
bool ReplaceFile(const QString& path, const ContentWriter& content, FileSync sync, QString* error);

// Writes all of size bytes at data into fd; gives 0 or the errno of the failure.
int WriteAllBytes(int fd, const char* data, std::size_t size);

// Writes bytes, synced to the disk, as a new file of folder under the name
// freeName() gives (a file name without folder), and gives its path. An
// existing entry is never replaced: when the name was taken while the file
// was written, freeName is asked again; an empty name gives up. On failure
// nothing is left behind and *error names the file and the reason.
std::optional<QString> WriteNewFile(const QString& folder, const std::function<QString()>& freeName,
                                    const QByteArray& bytes, QString* error);

// What can be known of a ReplaceFile of path before it is written: its name
// is no folder and its folder takes new files. On failure *error names the
// file and the reason.
bool CanReplaceFile(const QString& path, QString* error);

// Whether name is one that ReplaceFile and WriteNewFile give their temporary
// files. Only a process killed while writing leaves such a file behind.
bool IsTemporaryFileName(const QString& name);

} // namespace kol
