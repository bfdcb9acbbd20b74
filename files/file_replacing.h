#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file with new content in one step.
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

// What can be known of a ReplaceFile of path before it is written: its name
// is no folder and its folder takes new files. On failure *error names the
// file and the reason.
bool CanReplaceFile(const QString& path, QString* error);

} // namespace kol
