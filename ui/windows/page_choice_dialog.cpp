/*
 * Shows the pages of a document as a grid of thumbnails and reports which one was picked. The
 * constructor reads everything it needs from the source and keeps no reference to it, so each
 * thumbnail is made before the dialog can appear. After exec() is accepted, the caller asks
 * chosenPage(), which reads the list's current row.
 */
#include "ui/windows/page_choice_dialog.h"

#include "pages/page_source.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kol {
namespace {

constexpr int kThumbnailSide = 160;

} // namespace

PageChoiceDialog::PageChoiceDialog(const PageSource& source, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pageChoiceDialog"));
    setWindowTitle(QStringLiteral("Выберите страницу"));
    resize(760, 520);

    pages_ = new QListWidget(this);
    pages_->setObjectName(QStringLiteral("pageList"));
    pages_->setViewMode(QListView::IconMode);
    pages_->setIconSize({kThumbnailSide, kThumbnailSide});
    pages_->setResizeMode(QListView::Adjust);
    pages_->setMovement(QListView::Static);
    pages_->setSpacing(8);
    for (int page = 0; page < source.pageCount(); ++page) {
        // Giving the list as parent appends the item, so the row equals the page index: row 0 is
        // labelled "Страница 1".
        auto* item =
            new QListWidgetItem(QIcon(QPixmap::fromImage(source.Thumbnail(page, kThumbnailSide))),
                                QStringLiteral("Страница %1").arg(page + 1), pages_);
        item->setSizeHint({kThumbnailSide + 24, kThumbnailSide + 36});
    }
    // One page is chosen from the start, so accepting without a click gives page 0.
    pages_->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pages_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Страниц в документе: %1. Какую из них сделать картинкой для раскраски?")
            .arg(source.pageCount()),
        this));
    layout->addWidget(pages_);
    layout->addWidget(buttons);
}

int PageChoiceDialog::chosenPage() const
{
    // currentRow() is -1 when no item is current; the result is then 0.
    return std::max(0, pages_->currentRow());
}

} // namespace kol
