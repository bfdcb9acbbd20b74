#pragma once

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <deque>
#include <functional>

namespace kol {

class PageSource;

// The pages of a document as the page choice lists them: "Страница N" with a
// small picture. The pictures are drawn on a worker thread, one at a time,
// only for the pages the list shows, in the order it shows them; a page not
// drawn yet shows a blank sheet. Only so many pictures are kept, so that a
// document of any length takes the memory of a few screens of them.
class PageThumbnails : public QAbstractListModel {
    Q_OBJECT
public:
    // The most pictures kept at once, of kThumbnailSide each.
    static constexpr int kMaxKept = 200;

    PageThumbnails(const PageSource& source, int side, QObject* parent = nullptr);
    // Waits for the picture being drawn: it is drawn from the source.
    ~PageThumbnails() override;

    // Whether the page's place is in view now; pages asked for and scrolled
    // away before their turn are not drawn.
    void SetShownCheck(std::function<bool(int page)> isShown) { isShown_ = std::move(isShown); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool IsDrawn(int page) const { return kept_.contains(page); }
    int keptCount() const { return static_cast<int>(kept_.size()); }
    // Pictures drawn since the list was made.
    int drawnCount() const { return drawn_; }

private:
    void Want(int page) const;
    void DrawNext();
    void Drawn();
    void Forget();

    const PageSource& source_;
    int side_;
    QPixmap blank_;
    std::function<bool(int)> isShown_;
    // Asked for by the list as it paints, oldest first; asking is const.
    mutable std::deque<int> wanted_;
    // Starts the next drawing once the paint that asked is over.
    mutable QTimer drawSoon_;
    QHash<int, QPixmap> kept_;
    int drawing_ = -1;
    int drawn_ = 0;
    QFutureWatcher<QImage> watcher_;
};

} // namespace kol
