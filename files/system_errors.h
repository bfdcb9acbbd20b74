#pragma once

#include <QString>

// The reasons of failed file system calls, as the user reads them.
namespace kol {

// The reason for an errno value: in Russian for the failures a user can
// mend (no space, no rights, a name too long, a file where a folder should
// be), else the system's own text.
QString SystemErrorReason(int errorNumber);

} // namespace kol
