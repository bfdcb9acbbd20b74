#pragma once

#include "core/raster.h"

#include <QSize>
#include <QString>
#include <QStringList>

// Writing pictures: the automatic save of the coloured copy and the five
// kinds of "Сохранить как...". Every file is written under a temporary name
// in the same folder and renamed over the target, so a failure never leaves a
// half-written file in place of a good one; the failure message names the
// file, so the window can show it and stop the action that asked for it.
namespace kol {

// The automatic save's target for currentFile: the file name of currentFile
// (".bmp" and ".jpg", in any letter case, replaced by ".gif" at their first
// occurrence in the file name) in the user folder. Empty when currentFile is
// empty or has another extension: then nothing is saved.
QString ColouredCopyTarget(const QString& currentFile, const QString& userFolder);

// The automatic save ("Сохранить", Ctrl+S, and before every change of
// picture or user): creates the user folder when missing and writes the
// raster as a GIF to ColouredCopyTarget. With no target it writes nothing and
// succeeds. Returns false with *error naming the file when writing failed.
bool SaveColouredCopy(const Raster& raster, const QString& currentFile,
                      const QString& programFolder, const QString& userName,
                      QString* error = nullptr);

// What can be known of the automatic save before it is written, for a save
// written on another thread: creates the user folder when missing and gives
// the target in *target (empty: nothing to save). Returns false, with the
// message a failed save would give, when the target cannot be replaced: it is
// a folder, or its folder cannot be written to.
bool PrepareColouredCopy(const QString& currentFile, const QString& programFolder,
                         const QString& userName, QString* target, QString* error = nullptr);

// The kinds of the save dialog, numbered from 1 in the order of its filter.
enum class SaveAsKind {
    ColourGif = 1,  // "Рисунок (*.gif)"
    ColourBmp = 2,  // "Рисунок (*.bmp)"
    Monochrome = 3, // "Монохромный рисунок (*.bmp - в папку \"Img\")"
    Prompt = 4,     // "Файл подсказки (*.bmp - в папку \"Img\Help\")"
    ColourPng = 5,  // "Рисунок (*.png)"
};

struct SaveAsFilter {
    SaveAsKind kind;
    QString text;    // the kind's text as the dialog shows it
    QString pattern; // "*.gif", "*.bmp" or "*.png"
};

// The five kinds in dialog order.
QList<SaveAsFilter> SaveAsFilters();
// The kinds as name filters for QFileDialog::setNameFilters: the text, then
// " (" + pattern + ")" unless the text already ends with it.
QStringList SaveAsNameFilters();
// The kind of a name filter from SaveAsNameFilters (ColourGif if unknown).
SaveAsKind SaveAsKindOfNameFilter(const QString& nameFilter);

// The extension that a name typed without one takes for the kind: ".gif"
// for kind 1, ".png" for kind 5, ".bmp" for the others.
QString SaveAsExtension(SaveAsKind kind);
// path with the kind's extension added when its file name has no dot.
QString WithSaveAsExtension(SaveAsKind kind, const QString& path);

// The open dialog's name filters: every kind of picture the program opens
// (GIF, BMP, JPEG, PNG, WebP, TIFF), then each of them, then every file. The
// patterns are in small letters and in capitals; the dialog shows the names
// alone. The default extension is "gif".
QStringList OpenNameFilters();
inline const QString kOpenDefaultSuffix = QStringLiteral("gif");

// The name Save As proposes: the file name of currentFile cut before its
// first "."; a name without "." gives "".
QString ProposedSaveName(const QString& currentFile);

// The size of a prompt file: 400 px on the longer side,
// w < h: trunc(w * 400 / h) x 400, otherwise 400 x trunc(h * 400 / w);
// never less than 1 px on a side.
QSize PromptFileSize(int width, int height);

// Why Save As of this kind cannot write a file of this name, as the user
// reads it: the name and the extensions the kind writes. Empty when it can.
QString SaveAsRefusal(SaveAsKind kind, const QString& path);

enum class SaveAsResult { Written, Refused, Failed };

// Writes the file of one Save As kind, by the extension of path in any
// letter case:
//   ColourGif, ColourBmp, ColourPng: by the extension alone: ".gif" GIF,
//     ".bmp" 24-bit BMP, ".jpg", ".jpeg" and ".jpe" JPEG of quality 100,
//     ".png" PNG.
//   Monochrome: ".bmp" a 1-bit BMP (pure black stays black, all else white;
//     the window applies the clean-up before and the undo after).
//   Prompt: ".gif" GIF unscaled, ".bmp" a 24-bit BMP stretched to
//     PromptFileSize.
// Any other name is Refused with SaveAsRefusal in *error, and nothing is
// written; Failed comes with *error naming the file.
SaveAsResult SaveAsPicture(const Raster& raster, SaveAsKind kind, const QString& path,
                           QString* error = nullptr);

} // namespace kol
