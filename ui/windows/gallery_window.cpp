#include "ui/windows/gallery_window.h"

#include "pages/file_preview.h"
#include "ui/widgets/design_font.h"

#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace kol {
namespace {

// Room around each small picture and below it for its name.
constexpr int kCellMargin = 32;
constexpr int kNameRoom = 44;
// The window's size when it has no window to cover.
constexpr QSize kAlone(900, 640);
constexpr QSize kLeast(600, 420);
// The frame around the picture open now: the orange of the top bar's buttons.
const QColor kCurrentFrame(0xFF, 0x8C, 0x00);
constexpr int kCurrentFrameWidth = 5;
// Behind the picture the arrow keys are on: a light yellow.
const QColor kChosenBackground(0xFF, 0xEC, 0xB0);

// Draws each entry as the style does, and frames the picture open now, so
// that it stands out while the arrow keys move the choice elsewhere. The
// picture chosen keeps its own colours: the style would tint it.
class CurrentFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        QIcon untinted(picture);
        untinted.addPixmap(picture, QIcon::Selected);
        option->icon = untinted;
    }

public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The whole place of the picture the arrow keys are on is lit, not
        // only its name.
        if (option.state.testFlag(QStyle::State_Selected)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(kChosenBackground);
            painter->drawRoundedRect(QRectF(option.rect), 10, 10);
        }
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(GalleryThumbnails::kCurrentRole).toBool())
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(kCurrentFrame, kCurrentFrameWidth));
        painter->setBrush(Qt::NoBrush);
        const qreal inset = kCurrentFrameWidth / 2.0;
        painter->drawRoundedRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset), 10,
                                 10);
        painter->restore();
    }
};

ThumbnailMaker WithDefault(ThumbnailMaker maker)
{
    if (maker)
        return maker;
    return [](const QString& file, int side) { return PreviewOfFile(file, side); };
}

} // namespace

GalleryWindow::GalleryWindow(std::vector<GalleryEntry> entries, int current, GalleryMaking making,
                             QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("galleryWindow"));
    setWindowTitle(tr("Мои картинки"));
    current = entries.empty() ? -1 : std::clamp(current, 0, static_cast<int>(entries.size()) - 1);

    thumbnails_ = new GalleryThumbnails(std::move(entries), current, kThumbnailSide,
                                        std::move(making.cache), WithDefault(making.maker), this);
    thumbnails_->SetShownCheck([this](int row) { return IsShown(row); });

    pictures_ = new QListView(this);
    pictures_->setObjectName(QStringLiteral("galleryList"));
    pictures_->setViewMode(QListView::IconMode);
    pictures_->setIconSize({kThumbnailSide, kThumbnailSide});
    pictures_->setGridSize({kThumbnailSide + kCellMargin, kThumbnailSide + kNameRoom});
    pictures_->setResizeMode(QListView::Adjust);
    pictures_->setMovement(QListView::Static);
    pictures_->setWrapping(true);
    pictures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pictures_->setSelectionMode(QAbstractItemView::SingleSelection);
    pictures_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    pictures_->setFont(DesignFont(DesignFamily::MsSansSerif, 15, FontWeight::Bold));
    // Every entry takes the same place, so that a list of thousands is laid
    // out without asking for each entry.
    pictures_->setUniformItemSizes(true);
    pictures_->setItemDelegate(new CurrentFrameDelegate(pictures_));
    pictures_->setModel(thumbnails_);
    pictures_->installEventFilter(this);
    connect(pictures_, &QListView::clicked, this,
            [this](const QModelIndex& index) { Choose(index.row()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pictures_);
    FitToParent();
}

// Nearly as large as the window it is opened over, so that a child in full
// screen sees many pictures at once.
void GalleryWindow::FitToParent()
{
    const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (over == nullptr || !over->isVisible()) {
        resize(kAlone);
        return;
    }
    resize((over->size() * 9 / 10).expandedTo(kLeast));
}

void GalleryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (thumbnails_->current() < 0)
        return;
    const QModelIndex current = thumbnails_->index(thumbnails_->current());
    pictures_->setCurrentIndex(current);
    pictures_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    pictures_->setFocus();
}

bool GalleryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pictures_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (pictures_->currentIndex().isValid())
                Choose(pictures_->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GalleryWindow::Choose(int row)
{
    if (row < 0 || row >= thumbnails_->rowCount())
        return;
    chosen_ = row;
    accept();
}

bool GalleryWindow::IsShown(int row) const
{
    return pictures_->isVisible() &&
           pictures_->visualRect(thumbnails_->index(row)).intersects(pictures_->viewport()->rect());
}

} // namespace kol
