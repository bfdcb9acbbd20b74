#pragma once

#include <QString>

// Where the program's files live. Every path is formed by joining texts with
// "/", starting from ProgramFolder, the current directory when the main window
// is created (it never changes during a run):
//
//   ProgramFolder/Img                the templates (*.bmp, *.gif) and sys.ini
//   ProgramFolder/Img/Help           the prompt samples (base name + ".bmp")
//   ProgramFolder/<user name>        the user folder: the coloured copies
//   <user folder>/TempFile.bmp       the working copy of the open picture
namespace kol {

// The current directory, as ProgramFolder is taken at start.
QString CurrentProgramFolder();

// folder + "/" + name, without doubling a "/" that folder already ends with.
QString JoinPath(const QString& folder, const QString& name);

// The path made absolute and clean ("a/./b/../c" is "a/c"): one spelling for
// each file, so that two paths of the same file compare equal. Links are not
// followed.
QString CleanAbsolutePath(const QString& path);
// Whether two paths name the same file by their clean absolute spelling.
bool SameFile(const QString& one, const QString& other);

QString ImgFolder(const QString& programFolder);
QString HelpFolder(const QString& programFolder);
QString SettingsFilePath(const QString& programFolder);
// ImgFolder + "/" + the template's file name from the template list.
QString TemplatePath(const QString& programFolder, const QString& templateName);

// ProgramFolder + "/" + user name; an empty user name gives ProgramFolder.
QString UserFolder(const QString& programFolder, const QString& userName);
QString WorkingCopyPath(const QString& programFolder, const QString& userName);
// The working copy's file name; it is nobody's picture, so the open dialog
// leaves it out.
inline const QString kWorkingCopyName = QStringLiteral("TempFile.bmp");

// Creates the user folder when it is missing (one level, as the program
// folder exists). Returns whether the folder exists afterwards and is no
// link; on failure *error names the folder and the reason (a file or a link
// of that name, no rights).
bool MakeUserFolder(const QString& programFolder, const QString& userName, QString* error);

// Whether the program may write `file` into `folder`, one of the program
// folder's own (Img or a user folder). A link in that folder's place is
// refused, so that nothing is ever written outside the program folder
// through it; the program folder itself may be a link. On refusal *error
// names the file and the reason.
bool MayWriteInto(const QString& programFolder, const QString& folder, const QString& file,
                  QString* error);

// MakeUserFolder for the opening and the saving, which do not report it: the
// write that follows fails and names the reason itself.
bool EnsureUserFolder(const QString& programFolder, const QString& userName);

// Deletes the working copy, as closing does. A missing file is no failure;
// nothing is deleted through a link in the user folder's place.
void RemoveWorkingCopy(const QString& programFolder, const QString& userName);

} // namespace kol
