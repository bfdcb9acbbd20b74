#include "ui/windows/page_thumbnails.h"

#include "pages/page_source.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace kol {
namespace {

// Pages asked for beyond this many are the oldest requests and are dropped:
// the list asks again for what it still shows.
constexpr std::size_t kMaxWanted = 256;

// Every picture takes a square of the same size, the page in its middle:
// the list gives all pages the place of the first, and a page lying on its
// side would not fit the place of an upright one.
QPixmap InSquare(const QImage& page, int side)
{
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((side - page.width()) / 2, (side - page.height()) / 2, page);
    return square;
}

QPixmap BlankSheet(int side)
{
    QImage sheet(side * 3 / 4, side, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(sheet.rect().adjusted(0, 0, -1, -1));
    painter.end();
    return InSquare(sheet, side);
}

} // namespace

PageThumbnails::PageThumbnails(const PageSource& source, int side, QObject* parent)
    : QAbstractListModel(parent), source_(source), side_(side), blank_(BlankSheet(side))
{
    connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] { Drawn(); });
    drawSoon_.setSingleShot(true);
    connect(&drawSoon_, &QTimer::timeout, this, [this] { DrawNext(); });
}

PageThumbnails::~PageThumbnails()
{
    watcher_.waitForFinished();
}

int PageThumbnails::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : source_.pageCount();
}

QVariant PageThumbnails::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int page = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return tr("Страница %1").arg(page + 1);
    case Qt::DecorationRole: {
        const auto kept = kept_.constFind(page);
        if (kept != kept_.constEnd())
            return *kept;
        Want(page);
        return blank_;
    }
    default:
        return {};
    }
}

void PageThumbnails::Want(int page) const
{
    if (std::find(wanted_.begin(), wanted_.end(), page) == wanted_.end())
        wanted_.push_back(page);
    if (wanted_.size() > kMaxWanted)
        wanted_.pop_front();
    // The list asks while it paints; the drawing starts after the paint.
    if (drawing_ < 0 && !drawSoon_.isActive())
        drawSoon_.start(0);
}

void PageThumbnails::DrawNext()
{
    while (drawing_ < 0 && !wanted_.empty()) {
        const int page = wanted_.front();
        wanted_.pop_front();
        if (kept_.contains(page) || (isShown_ && !isShown_(page)))
            continue;
        drawing_ = page;
        const PageSource* source = &source_;
        const int side = side_;
        watcher_.setFuture(
            QtConcurrent::run([source, page, side] { return source->Thumbnail(page, side); }));
    }
}

void PageThumbnails::Drawn()
{
    const int page = std::exchange(drawing_, -1);
    const QImage thumbnail = watcher_.result();
    if (page >= 0 && !thumbnail.isNull()) {
        kept_.insert(page, InSquare(thumbnail, side_));
        ++drawn_;
        Forget();
        const QModelIndex changed = index(page);
        emit dataChanged(changed, changed, {Qt::DecorationRole});
    }
    DrawNext();
}

// Beyond the bound the pictures out of view go; the list asks again for
// them when they come back into view.
void PageThumbnails::Forget()
{
    if (kept_.size() <= kMaxKept)
        return;
    for (auto kept = kept_.begin(); kept != kept_.end() && kept_.size() > kMaxKept * 3 / 4;) {
        if (isShown_ && isShown_(kept.key()))
            ++kept;
        else
            kept = kept_.erase(kept);
    }
}

} // namespace kol
