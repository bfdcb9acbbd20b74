#pragma once

#include <QStringList>

// The templates found at start in the Img folder.
namespace kol {

inline constexpr int kMaxTemplates = 10000;

// Names (with extension, without folder) of the entries of imgFolder that
// match "*.bmp", followed by those that match "*.gif", in any letter case
// ("CAR.BMP" and "Fish.Gif" are templates too).
// Only names that can open are taken: regular files (hidden ones too, and
// links to them) of at most kMaxPictureFileBytes. A folder, a FIFO, a device
// or a link to one, a broken link and a file too large to read would each be
// a step that shows nothing.
// Each pattern's names are sorted by their characters so that the list and
// a stored list position mean the same from run to run. At most maxNames in
// all: when the BMP names fill the list, no GIF name is taken. A missing
// folder gives an empty list.
QStringList ScanTemplates(const QString& imgFolder, int maxNames = kMaxTemplates);

} // namespace kol
