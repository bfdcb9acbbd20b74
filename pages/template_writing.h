#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Putting a converted page into the Img folder as a new template.
namespace kol {

// The file name a template made from the source gets in imgFolder: the
// source's base name (dots turned into spaces, so that no picture extension
// hides in it) with ".bmp"; when that name, or the same name as a GIF
// template or as a prompt sample, is taken (letter case ignored, as the
// template list ignores it), "name 2.bmp", "name 3.bmp" and so on.
QString FreeTemplateName(const QString& imgFolder, const QString& sourcePath);

// Writes the line art (two colours: index 0 white, 1 black) as a 1-bit BMP
// into imgFolder under FreeTemplateName, never replacing a file, synced to
// the disk before it takes its name, and gives the path written. On failure nothing is left behind
// and *error names the file and the reason.
std::optional<QString> WriteNewTemplate(const QImage& lineArt, const QString& imgFolder,
                                        const QString& sourcePath, QString* error);

} // namespace kol
