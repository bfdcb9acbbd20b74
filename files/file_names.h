#pragma once

#include <QString>

// The name rules that every file operation uses. Extensions are compared
// exactly: ".BMP" is neither ".bmp" nor anything else the program knows.
namespace kol {

inline const QString kBmpExtension = QStringLiteral(".bmp");
inline const QString kGifExtension = QStringLiteral(".gif");
inline const QString kJpgExtension = QStringLiteral(".jpg");

// The part of the file name from its last dot on, dot included ("" when the
// file name has no dot). Folders do not count: "a.b/c" has no extension.
QString ExtensionOf(const QString& path);

// True when the extension of path is exactly extension (".bmp", ...).
bool HasExtension(const QString& path, const QString& extension);

// text up to and including the dot of the FIRST occurrence of `from` in the
// whole text (folders included), followed by `to` without its dot:
// ReplaceExtension("a/cat.bmp", ".bmp", ".gif") == "a/cat.gif", and
// ReplaceExtension("x.bmp.d/cat.bmp", ".bmp", ".gif") == "x.gif".
// A text that does not contain `from` is returned unchanged.
QString ReplaceExtension(const QString& text, const QString& from, const QString& to);

// The file name without its folder: the part after the last "/".
QString FileNameOf(const QString& path);

// The file name without folder and without extension.
QString BaseNameOf(const QString& path);

// text with a picture extension (".bmp", ".gif" or ".jpg") turned into
// `to` by ReplaceExtension; a text whose extension already is `to` stays as it
// is, and a text with any other extension gives "".
QString WithPictureExtension(const QString& text, const QString& to);

// The coloured copy's file name for a picture's file name: ".bmp" and ".jpg"
// names get the extension ".gif", ".gif" names stay; any other name gives "".
QString ColouredCopyName(const QString& fileName);

}  // namespace kol
