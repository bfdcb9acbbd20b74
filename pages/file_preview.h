#pragma once

#include <QImage>
#include <QString>

// The small picture the file dialogs show beside the list of files. It is
// made on a thread of its own, since a big file takes a while, and with little
// memory: pictures are read reduced, SVG drawings made safe first and drawn
// small, and a PDF shows its first page.
namespace kol {

// Files larger than this have no preview; a picture is decoded whole only
// within kMaxPreviewDecodedBytes (the big kinds are read reduced anyway).
inline constexpr qint64 kMaxPreviewFileBytes = qint64{128} * 1024 * 1024;
inline constexpr qint64 kMaxPreviewDecodedBytes = qint64{64} * 1024 * 1024;

// The file fitted into a square of `side` pixels, on white; a null image
// when there is nothing to show (no regular file, too big, damaged). Safe to
// call on any thread.
QImage PreviewOfFile(const QString& path, int side);

} // namespace kol
