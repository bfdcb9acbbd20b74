#pragma once

#include <QString>

namespace kol {

// The prompt sample for the current picture: in ProgramFolder/Img/Help, the
// file name of currentFile with its ".gif" or ".jpg" (in any letter case)
// replaced by ".bmp" (".bmp" names stay). When that file is missing but one
// with the same base name and ".BMP" in another letter case is there, as in a
// set copied from Windows, that one is the sample. Empty, meaning "no sample",
// when currentFile has none of these extensions or is empty; the panel then
// shows "нет файла подсказки". The file need not exist.
QString PromptSamplePath(const QString& currentFile, const QString& programFolder);

} // namespace kol
