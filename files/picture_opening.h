#pragma once

#include "core/raster.h"

#include <QString>

#include <optional>

// The file work of opening a picture. The window calls OpenPictureFile and,
// on success, takes over what it returns: it lays the picture out, keeps the
// selected colour, sets the background from the top-left pixel, reloads the
// prompt from samplePath and restarts the undo ring. On failure nothing the
// window holds has changed (its current file included); the window shows the
// message only for "Открыть...", automatic openings stay quiet.
namespace kol {

struct PictureFolders {
    QString programFolder;
    QString userName;
};

struct OpenedPicture {
    // The picture at its natural size, full colour, black and white when it
    // was converted.
    Raster picture;
    // The window's new current file: the coloured copy in the user folder,
    // named by ColouredCopyName (the file name with extension ".gif").
    QString currentFile;
    // "Колорашка v<version>   -   файл:  <coloured copy name>   (<w> x <h>)",
    // or its translation.
    QString caption;
    // The prompt sample for currentFile (see PromptSamplePath); it need not exist.
    QString samplePath;
    bool convertedToBlackAndWhite = false;
};

// "Колорашка v" + the build's version + "   -   файл:  " + name + "   (" + w +
// " x " + h + ")", in the language of the texts.
QString PictureCaption(const QString& colouredCopyName, int width, int height);

// Whether opening path turns the picture into black and white: ".gif" and
// ".jpg" below a folder named Img, ".bmp" there too when its header says 4, 8
// or 16 bits per pixel. For a path inside the program folder only the part
// below the program folder is searched for "/Img/", so a program folder that
// itself lies below a folder named Img does not make every picture a template.
bool OpensAsBlackAndWhite(const QString& path, const QString& programFolder, int bmpBitsPerPixel);

// Every pixel that is not exactly white becomes outline black.
void MakeBlackAndWhite(Raster& raster);

// When the working copy is written: by the opening itself, or afterwards by
// the caller (with WriteWorkingCopy of the picture it took, on a thread of
// its own), the opening only making sure that it can be written (the user
// folder can be written to, the name is no folder).
enum class WorkingCopy { kWritten, kLeftToCaller };

// Reads path (a full file path: a template from TemplatePath, a coloured
// copy, any file from the open dialog) by its extension, converts it when it
// is a template, creates the user folder when missing, writes the working
// copy TempFile.bmp there and gives back the picture and the texts the window
// shows. On failure returns std::nullopt and *error names the file and the
// reason.
std::optional<OpenedPicture> OpenPictureFile(const QString& path, const PictureFolders& folders,
                                             QString* error = nullptr,
                                             WorkingCopy workingCopy = WorkingCopy::kWritten);

// Writes the working copy TempFile.bmp of the picture into the user folder,
// in place and without a sync to disk: it is the program's own scratch file.
bool WriteWorkingCopy(const Raster& picture, const PictureFolders& folders, QString* error);
// The same from lent pixels, on a thread of the caller's: the loan is
// returned as soon as the picture is coded, before the file is written, so
// that the window that lent its picture waits as little as it can.
bool WriteWorkingCopy(RasterLoan picture, const PictureFolders& folders, QString* error);

} // namespace kol
