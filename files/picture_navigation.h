#pragma once

#include <QString>

// Which picture the previous/next buttons and the start open.
namespace kol {

// Previous: index - 1, wrapping from 0 to count - 1. Next: index + 1,
// wrapping from count - 1 to 0. With an empty list the index stays.
int PreviousPictureIndex(int index, int count);
int NextPictureIndex(int index, int count);

// An index outside 0 .. count - 1 becomes 0.
int ClampPictureIndex(int index, int count);

// OpenListPicture's choice for the template name N: the user's coloured copy
// A (N with ".gif" for a ".bmp" name, else N) when it exists, else the file
// N in the user folder when it exists, else the template N in Img. "Exists"
// means an existing file; folders do not count.
QString ListPicturePath(const QString& programFolder, const QString& userName,
                        const QString& templateName);

// The first start (no settings file), for the first template name N: N in
// the user folder, else N with the other extension in the user folder
// (".bmp" <-> ".gif" in any letter case, in the file name), else the template.
// Empty when the list is empty (templateName empty): nothing is opened.
QString FirstStartPicturePath(const QString& programFolder, const QString& userName,
                              const QString& templateName);

// A start with a settings file: currentFile when it is an existing file,
// else ListPicturePath's choice for templateName N, the template at the
// stored place in the list; empty when the list is empty. currentFile may
// name a folder that is not there (a program folder brought from another
// computer keeps its old paths): the user's coloured copy of N is then taken,
// not the template, which the next save would write over that copy.
QString StartPicturePath(const QString& programFolder, const QString& userName,
                         const QString& currentFile, const QString& templateName);

} // namespace kol
