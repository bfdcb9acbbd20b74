#include "ui/windows/gallery_thumbnails.h"

#include "pages/box_reduction.h"

#include <QFile>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace kol {
namespace {

// Cache lookups are quick and many may run at once. Pictures whose kind is
// read a row at a time (GIF, PNG, JPEG) take little memory while they are
// made, so a few are made at once; the other kinds are decoded whole, one at
// a time. The rows worked on at once are few, so that the rows in view are
// never far behind.
constexpr int kReaders = 4;
constexpr int kRowMakers = 3;
constexpr int kMaxWorking = 6;
// Rows asked for beyond this many are the oldest requests and are dropped:
// the list asks again for what it still shows.
constexpr std::size_t kMaxWanted = 256;

// The edge drawn around every picture, so that a white page shows where it
// ends on the window's white.
const QColor kEdge(200, 200, 200);

// Every small picture takes a square of the same size, the picture in its
// middle, so that the list lays out every entry alike.
QPixmap InSquare(const QImage& picture, int side)
{
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    const QRect place((side - picture.width()) / 2, (side - picture.height()) / 2, picture.width(),
                      picture.height());
    painter.drawImage(place.topLeft(), picture);
    painter.setPen(kEdge);
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    return square;
}

QImage Sheet(int side)
{
    QImage sheet(side * 3 / 4, side, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}

// A picture that could not be read: a sheet crossed out.
QImage CrossedSheet(int side)
{
    QImage sheet = Sheet(side);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(190, 60, 60), 3));
    const QRectF cross =
        QRectF(sheet.rect()).adjusted(side / 6.0, side / 4.0, -side / 6.0, -side / 4.0);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return sheet;
}

// Whether the file is of a kind that is reduced a row at a time as it is
// read, told by its first bytes as the reading tells it.
bool ReadARowAtATime(const QString& file)
{
    QFile picture(file);
    if (!picture.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = picture.read(8);
    return start.startsWith("GIF87a") || start.startsWith("GIF89a") ||
           start.startsWith("\x89PNG\r\n\x1a\n") || start.startsWith("\xFF\xD8\xFF");
}

} // namespace

// What the worker threads use. The readers look in the cache and reduce the
// pictures given in memory; a miss goes on to the makers, of rows or whole.
struct GalleryThumbnails::Work {
    Work(ThumbnailCache cacheToUse, ThumbnailMaker makerToUse, int sideOfAll)
        : cache(std::move(cacheToUse)), maker(std::move(makerToUse)), side(sideOfAll)
    {
        readers.setMaxThreadCount(kReaders);
        rowMakers.setMaxThreadCount(kRowMakers);
        wholeMaker.setMaxThreadCount(1);
    }

    const ThumbnailCache cache;
    const ThumbnailMaker maker;
    const int side;
    std::atomic<bool> stopping{false};
    QThreadPool readers;
    QThreadPool rowMakers;
    QThreadPool wholeMaker;
};

GalleryThumbnails::GalleryThumbnails(std::vector<GalleryEntry> entries, int current, int side,
                                     ThumbnailCache cache, ThumbnailMaker maker, QObject* parent)
    : QAbstractListModel(parent), entries_(std::move(entries)), current_(current), side_(side),
      states_(entries_.size(), State::kNone), blank_(InSquare(Sheet(side), side)),
      broken_(InSquare(CrossedSheet(side), side)),
      work_(std::make_unique<Work>(std::move(cache), std::move(maker), side))
{
    workSoon_.setSingleShot(true);
    connect(&workSoon_, &QTimer::timeout, this, [this] { StartWork(); });
}

// The readers go first: a reader may still hand a miss to the maker.
GalleryThumbnails::~GalleryThumbnails()
{
    work_->stopping = true;
    work_->readers.clear();
    work_->readers.waitForDone();
    for (QThreadPool* makers : {&work_->rowMakers, &work_->wholeMaker}) {
        makers->clear();
        makers->waitForDone();
    }
}

int GalleryThumbnails::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant GalleryThumbnails::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return entries_[static_cast<std::size_t>(row)].name;
    case Qt::DecorationRole: {
        const auto kept = kept_.constFind(row);
        if (kept != kept_.constEnd())
            return *kept;
        const State state = states_[static_cast<std::size_t>(row)];
        if (state == State::kFailed)
            return broken_;
        if (state != State::kWorking)
            Want(row);
        return blank_;
    }
    case kCurrentRole:
        return row == current_;
    default:
        return {};
    }
}

bool GalleryThumbnails::AllTried() const
{
    return std::none_of(states_.begin(), states_.end(), [](State state) {
        return state == State::kNone || state == State::kWorking;
    });
}

void GalleryThumbnails::Want(int row) const
{
    if (std::find(wanted_.begin(), wanted_.end(), row) == wanted_.end())
        wanted_.push_back(row);
    if (wanted_.size() > kMaxWanted)
        wanted_.pop_front();
    // The list asks while it paints; the work starts after the paint.
    if (!workSoon_.isActive())
        workSoon_.start(0);
}

void GalleryThumbnails::StartWork()
{
    while (working_ < kMaxWorking) {
        const int row = NextRow();
        if (row < 0)
            return;
        Start(row);
    }
}

// The rows in view first, then the others in list order while there is
// room to keep them.
int GalleryThumbnails::NextRow()
{
    while (!wanted_.empty()) {
        const int row = wanted_.front();
        wanted_.pop_front();
        const State state = states_[static_cast<std::size_t>(row)];
        if ((state == State::kNone || state == State::kDropped) && (!isShown_ || isShown_(row)))
            return row;
    }
    if (keptCount() + working_ >= kMaxKept * 3 / 4)
        return -1;
    while (nextInOrder_ < rowCount() &&
           states_[static_cast<std::size_t>(nextInOrder_)] != State::kNone)
        ++nextInOrder_;
    return nextInOrder_ < rowCount() ? nextInOrder_ : -1;
}

// The worker holds copies of what it needs and hands its result back through
// the event loop; the destructor waits for it, and a result that comes after
// is dropped with the model's events.
void GalleryThumbnails::Start(int row)
{
    states_[static_cast<std::size_t>(row)] = State::kWorking;
    ++working_;
    const GalleryEntry& entry = entries_[static_cast<std::size_t>(row)];
    Work* work = work_.get();
    const auto hand = [this, row](const QImage& thumbnail, bool fromCache) {
        QMetaObject::invokeMethod(
            this, [this, row, thumbnail, fromCache] { Arrived(row, thumbnail, fromCache); },
            Qt::QueuedConnection);
    };
    work->readers.start([work, hand, file = entry.file, picture = entry.picture] {
        if (work->stopping)
            return;
        if (!picture.isNull()) {
            hand(ReducedImage(picture, FittedSize(picture.size(), work->side)), false);
            return;
        }
        const SourceStamp stamp = ThumbnailCache::StampOf(file);
        if (std::optional<QImage> found = work->cache.Find(file, work->side, stamp)) {
            hand(*found, true);
            return;
        }
        QThreadPool& makers = ReadARowAtATime(file) ? work->rowMakers : work->wholeMaker;
        makers.start([work, hand, file, stamp] {
            if (work->stopping)
                return;
            QImage made;
            // A picture that cannot be made is shown crossed out; nothing
            // of it may end the program.
            try {
                made = work->maker(file, work->side);
            } catch (...) {
                made = QImage();
            }
            if (!made.isNull())
                work->cache.Store(file, work->side, stamp, made);
            hand(made, false);
        });
    });
}

void GalleryThumbnails::Arrived(int row, const QImage& thumbnail, bool fromCache)
{
    --working_;
    if (thumbnail.isNull()) {
        states_[static_cast<std::size_t>(row)] = State::kFailed;
    } else {
        kept_.insert(row, InSquare(thumbnail, side_));
        states_[static_cast<std::size_t>(row)] = State::kKept;
        ++made_;
        if (fromCache)
            ++fromCache_;
        Forget();
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
    emit thumbnailArrived(row);
    StartWork();
}

// Beyond the bound the small pictures out of view go, those farthest from
// the one just come first; the list asks again for them when they come back
// into view.
void GalleryThumbnails::Forget()
{
    if (kept_.size() <= kMaxKept)
        return;
    std::vector<int> away;
    for (auto kept = kept_.cbegin(); kept != kept_.cend(); ++kept)
        if (!isShown_ || !isShown_(kept.key()))
            away.push_back(kept.key());
    const int near = wanted_.empty() ? current_ : wanted_.back();
    std::sort(away.begin(), away.end(),
              [near](int a, int b) { return std::abs(a - near) > std::abs(b - near); });
    for (int row : away) {
        if (kept_.size() <= kMaxKept * 3 / 4)
            break;
        kept_.remove(row);
        states_[static_cast<std::size_t>(row)] = State::kDropped;
    }
}

} // namespace kol
