#pragma once

#include "ui/windows/thumbnail_cache.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace kol {

// One picture of the gallery.
struct GalleryEntry {
    // Shown below the picture.
    QString name;
    // The file to show: the child's coloured copy if there is one, else the
    // template.
    QString file;
    // When not null, shown instead of the file: the picture open now, with
    // the colouring it has on the screen; it is never cached.
    QImage picture;
};

// Makes the small picture of a file, fitted into a square of side; a null
// image when the file cannot be read. Called on worker threads.
using ThumbnailMaker = std::function<QImage(const QString& file, int side)>;

// The pictures of the gallery as a list: the names, and the small pictures
// as they come. The small pictures are looked up in the cache on a few
// worker threads and made from their files on others: a few at a time of
// the kinds read a row at a time, one at a time of those decoded whole, so
// that the memory of decoding stays that of one whole picture; those in view
// come first, in the order the list shows them, then the others in list
// order.
// Only so many are kept in memory, so that a gallery of any length takes the
// memory of a few screens of them; one dropped is read again from the cache
// when it comes back into view.
class GalleryThumbnails : public QAbstractListModel {
    Q_OBJECT
public:
    // The most small pictures kept at once, of side x side each.
    static constexpr int kMaxKept = 200;
    // The role that tells the picture open now.
    static constexpr int kCurrentRole = Qt::UserRole + 1;

    GalleryThumbnails(std::vector<GalleryEntry> entries, int current, int side,
                      ThumbnailCache cache, ThumbnailMaker maker, QObject* parent = nullptr);
    // Waits for the small pictures being made; none is made after.
    ~GalleryThumbnails() override;

    // Whether the entry's place is in view now; entries asked for and
    // scrolled away before their turn are not made then.
    void SetShownCheck(std::function<bool(int row)> isShown) { isShown_ = std::move(isShown); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int current() const { return current_; }
    int side() const { return side_; }
    bool IsMade(int row) const { return kept_.contains(row); }
    int keptCount() const { return static_cast<int>(kept_.size()); }
    // Small pictures that have come since the list was made, and how many of
    // them came from the cache.
    int madeCount() const { return made_; }
    int fromCacheCount() const { return fromCache_; }
    // Whether every entry has had its small picture (or failed to).
    bool AllTried() const;

signals:
    void thumbnailArrived(int row);

private:
    enum class State { kNone, kWorking, kKept, kDropped, kFailed };
    struct Work;

    void Want(int row) const;
    void StartWork();
    int NextRow();
    void Start(int row);
    void Arrived(int row, const QImage& thumbnail, bool fromCache);
    void Forget();

    std::vector<GalleryEntry> entries_;
    int current_;
    int side_;
    std::vector<State> states_;
    QHash<int, QPixmap> kept_;
    QPixmap blank_;
    QPixmap broken_;
    std::function<bool(int)> isShown_;
    // Asked for by the list as it paints, oldest first; asking is const.
    mutable std::deque<int> wanted_;
    // Starts the work once the paint that asked is over.
    mutable QTimer workSoon_;
    int working_ = 0;
    int nextInOrder_ = 0;
    int made_ = 0;
    int fromCache_ = 0;
    // The threads and what they share; destroyed after every work is done.
    std::unique_ptr<Work> work_;
};

} // namespace kol
