#pragma once

#include <QChar>
#include <QString>

// The rules for the user name, which names one folder directly inside
// ProgramFolder.
namespace kol {

// The most characters the name edit takes; a longer stored name is refused.
inline constexpr int kMaxUserNameLength = 50;

// Removes leading and trailing blanks: spaces and control characters.
QString TrimBlanks(const QString& text);

// Characters below 0x20 and DEL: line breaks, tabs, escapes and NUL, which
// would cut or hide part of a folder name.
bool IsControlCharacter(QChar c);

// True for a name that can stand as one folder name directly inside
// ProgramFolder: no "/", "\" or ":", not "." or "..", no control character,
// at most kMaxUserNameLength characters. The empty name is acceptable (its
// user folder is ProgramFolder itself).
bool IsAcceptableUserName(const QString& name);

struct UserNameChoice {
    bool accepted = false;
    QString name;   // the name to take when accepted
    QString reason; // why it was refused, for the user
};

// Enter in the name edit: the text without leading and trailing blanks;
// "Img" becomes "Img2" (Img is the templates' folder); a name that
// IsAcceptableUserName refuses is refused and nothing changes.
UserNameChoice ChooseUserName(const QString& editText);

// The spelling of the child's folder for a typed name: a name that differs
// from an existing folder of programFolder only in letter case ("маша" for
// "Маша") takes that folder's spelling, since on the file system the
// program came from both are one folder. Img, the templates' folder, is no
// child's. A name that names an entry itself, or no folder, stays as it is.
QString ExistingSpellingOf(const QString& programFolder, const QString& name);

// The rename as a whole: ChooseUserName, the spelling of an existing folder
// (ExistingSpellingOf), then the new user's folder is made when missing. A name whose folder cannot
// be made (a file of that name beside Img, a program folder without write rights) is refused with
// the reason, so that the old name stays and every later save still works.
UserNameChoice ChooseNewUserName(const QString& programFolder, const QString& editText);

// The picture to open after the user name changed: the file of the new
// user's folder with currentFile's file name when that file exists (the new
// user's own copy), else currentFile (the old user's copy just saved, which
// passes to the new user at the next save). An empty result means the
// template at the window's place in the list, as an opening of an empty
// path does.
QString RenamedUserPicturePath(const QString& programFolder, const QString& newUserName,
                               const QString& currentFile);

} // namespace kol
