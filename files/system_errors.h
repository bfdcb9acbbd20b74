#pragma once

#include <QString>

// The reasons of failed file system calls, as the user reads them. Every
// reason a system call gives the user is made here, in the language of the
// program's texts (written in Russian, translated through Qt): neither the
// system's own texts nor Qt's (QFile::errorString) reach a message.
namespace kol {

// What the program was doing when the call failed: the same errno means a
// different thing to the user when a file is read and when one is written
// ("no rights" to read the file, or to write into its folder).
enum class FileAccess {
    Reading,
    Writing,
};

// The reason for an errno value, true of the access that failed.
QString SystemErrorReason(int errorNumber, FileAccess access);

} // namespace kol
