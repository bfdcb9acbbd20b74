#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace kol {

// What tells one state of a picture file from the next: a saved colouring
// changes the time of change, and nearly always the size.
struct SourceStamp {
    qint64 bytes = -1;
    qint64 changedMsecs = 0;

    bool valid() const { return bytes >= 0; }
    bool operator==(const SourceStamp&) const = default;
};

// The small pictures of the gallery kept on the disk between runs, one file
// for each picture and size, named after the picture's path. The file holds
// the stamp of the picture it was made from, so a picture coloured since is
// made anew and its old small picture replaced, and the cache never grows by
// more than one file for each picture shown. Safe to use from any thread;
// a cache that cannot be read or written only makes nothing faster.
class ThumbnailCache {
public:
    // An empty folder keeps nothing.
    explicit ThumbnailCache(QString folder = {});

    // The folder in the user's cache folder (QStandardPaths::CacheLocation).
    static QString UserFolder();
    // The state of a picture file now; an invalid stamp when it is not there.
    static SourceStamp StampOf(const QString& source);

    const QString& folder() const { return folder_; }
    // The file that holds the small picture of source at side.
    QString FileOf(const QString& source, int side) const;

    // The small picture made from source when it had this stamp.
    std::optional<QImage> Find(const QString& source, int side, const SourceStamp& stamp) const;
    // Keeps the small picture made from source with the stamp taken before
    // it was read, so that a change during the reading is never hidden.
    void Store(const QString& source, int side, const SourceStamp& stamp,
               const QImage& thumbnail) const;

private:
    QString folder_;
};

} // namespace kol
