/*
 * Shows the pages of a document as a grid of small pictures and gives back the row that is
 * current. The list view asks the thumbnail model for pictures, and the model asks back through
 * IsShown() whether a page is still in view before drawing it. The model keeps a reference to the
 * source, so the source must outlive the dialog.
 */
#include "ui/windows/page_choice_dialog.h"

#include "pages/page_source.h"
#include "ui/windows/page_thumbnails.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace kol {
namespace {

constexpr int kThumbnailSide = 160;

} // namespace

PageChoiceDialog::PageChoiceDialog(const PageSource& source, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pageChoiceDialog"));
    setWindowTitle(tr("Выберите страницу"));
    resize(760, 520);

    thumbnails_ = new PageThumbnails(source, kThumbnailSide, this);
    // pages_ is still null here; the check reads it only when called, by which time the view
    // exists.
    thumbnails_->SetShownCheck([this](int page) { return IsShown(page); });
    pages_ = new QListView(this);
    pages_->setObjectName(QStringLiteral("pageList"));
    pages_->setViewMode(QListView::IconMode);
    pages_->setIconSize({kThumbnailSide, kThumbnailSide});
    pages_->setGridSize({kThumbnailSide + 24, kThumbnailSide + 36});
    pages_->setResizeMode(QListView::Adjust);
    pages_->setMovement(QListView::Static);
    // Every page takes the same place, so that a list of thousands is laid
    // out without asking for each page.
    pages_->setUniformItemSizes(true);
    pages_->setModel(thumbnails_);
    // The first page is current from the start, so accepting without a click chooses it.
    pages_->setCurrentIndex(thumbnails_->index(0));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Выбрать"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pages_, &QListView::doubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Страниц в документе: %1. Какую из них сделать картинкой для раскраски?")
                       .arg(source.pageCount()),
                   this));
    layout->addWidget(pages_);
    layout->addWidget(buttons);
}

int PageChoiceDialog::chosenPage() const
{
    // row() is -1 when nothing is current, which would be no page number; 0 is given then.
    return std::max(0, pages_->currentIndex().row());
}

bool PageChoiceDialog::IsShown(int page) const
{
    // visualRect() is in the viewport's coordinates, hence the comparison with its rect(). A page
    // partly in view counts as shown.
    return pages_->isVisible() &&
           pages_->visualRect(thumbnails_->index(page)).intersects(pages_->viewport()->rect());
}

} // namespace kol
