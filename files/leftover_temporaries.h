#pragma once

#include <QStringList>

// The temporary files a killed program leaves behind.
namespace kol {

// Removes the program's own leftover temporary files from its own folders:
// the program folder itself (the folder of the empty user name), Img,
// Img/Help and the user folders directly in the program folder, none of them
// reached through a link. Only regular files whose names follow the
// program's own patterns go: the hidden temporary of a file replacement
// (".kolorashka-1f3a.tmp", anywhere there) and of a new template as it was
// once written (".kolorashka-Ab12Cd.part", in Img only). Call it only while
// the program folder's lock is held, so that no running program's temporary
// file is taken from under it. Gives the paths removed.
QStringList RemoveLeftoverTemporaries(const QString& programFolder);

} // namespace kol
