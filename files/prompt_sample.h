#pragma once

#include <QString>

namespace kol {

// The prompt sample for the current picture: in ProgramFolder/Img/Help, the
// file name of currentFile after ".gif" or ".jpg" is replaced by ".bmp" at
// its first occurrence in the whole text (".bmp" names stay). Empty, meaning
// "no sample", when currentFile has none of these extensions (letter case
// counting) or is empty; the panel then shows "нет файла подсказки".
QString PromptSamplePath(const QString& currentFile, const QString& programFolder);

}  // namespace kol
