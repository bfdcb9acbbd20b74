#pragma once

#include <QString>

// The name rules that every file operation uses. Extensions are recognised in
// any letter case (".BMP" is a ".bmp" name), and only the file name is ever
// looked at or changed: a folder called "pictures.gif" or a user called
// "a.bmp" has no extension.
namespace kol {

inline const QString kBmpExtension = QStringLiteral(".bmp");
inline const QString kGifExtension = QStringLiteral(".gif");
inline const QString kJpgExtension = QStringLiteral(".jpg");
inline const QString kPngExtension = QStringLiteral(".png");

// The part of the file name from its last dot on, dot included ("" when the
// file name has no dot), in the letter case it has. Folders do not count:
// "a.b/c" has no extension.
QString ExtensionOf(const QString& path);

// True when the extension of path is extension (".bmp", ...) in any letter case.
bool HasExtension(const QString& path, const QString& extension);

// True for the names of JPEG files: ".jpg", ".jpeg" and ".jpe" in any
// letter case.
bool HasJpegExtension(const QString& path);

// text with its file name cut after the dot of the first occurrence of
// `from` in the file name (in any letter case), followed by `to` without its
// dot; the folder part stays as it is:
// ReplaceExtension("a/cat.bmp", ".bmp", ".gif") == "a/cat.gif",
// ReplaceExtension("x.bmp/cat.BMP", ".bmp", ".gif") == "x.bmp/cat.gif" and
// ReplaceExtension("cat.bmp.bmp", ".bmp", ".gif") == "cat.gif".
// A text whose file name does not contain `from` is returned unchanged.
QString ReplaceExtension(const QString& text, const QString& from, const QString& to);

// The file name without its folder: the part after the last "/".
QString FileNameOf(const QString& path);

// The file name without folder and without extension.
QString BaseNameOf(const QString& path);

// text with a picture extension (".bmp", ".gif" or ".jpg", in any letter
// case) turned into `to` by ReplaceExtension; a text whose extension already
// is `to` stays as it is, and a text with any other extension gives "".
QString WithPictureExtension(const QString& text, const QString& to);

// The coloured copy's file name for a picture's file name: ".gif" names stay,
// ".bmp" and ".jpg" names get the extension ".gif" by ReplaceExtension, and
// any other picture (".png", ".jpeg", a name without extension) is its base
// name with ".gif" ("photo.jpeg" gives "photo.gif"), so that every picture
// the program opens has a coloured copy. Only "" gives "".
QString ColouredCopyName(const QString& fileName);

} // namespace kol
