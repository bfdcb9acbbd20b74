#pragma once

#include <QStringList>

// The children of a program folder, as the list under the user name shows
// them.
namespace kol {

// The folders directly inside programFolder, beside Img, that hold at least
// one coloured picture (a ".gif" file, in any letter case): one for each
// child who has coloured something. Img, hidden folders and links are no
// child's folders; a folder that holds only a working copy is none yet.
// Sorted by their characters in any letter case, the same on every machine.
// The folder of the user named "Img" is "Img2", and is listed so.
QStringList ChildrenWithPictures(const QString& programFolder);

} // namespace kol
