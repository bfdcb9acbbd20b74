/*
 * Runs the modal file dialogs for opening a picture, picking a page to import and saving. Each
 * function sets up a QFileDialog on the stack, adds the shared preview through AddPreview(), and
 * returns the path chosen, or an empty result when the user cancels. The save dialog also returns
 * the kind of file, taken from the name filter.
 */
#include "ui/windows/picture_dialogs.h"

#include "files/program_folders.h"
#include "ui/windows/picture_preview.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QSortFilterProxyModel>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class PictureDialogTexts {
    // Gives the free functions below a static tr() with this context; a changed context name would
    // detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(kol::PictureDialogs)
};

} // namespace
namespace {

constexpr QSize kDialogSize(900, 560);

// Qt's own dialog, so that the preview can sit beside the file list.
void AddPreview(QFileDialog& dialog)
{
    // This comes first, because only the dialog drawn by Qt has a grid to extend. If the layout is
    // not a grid, the dialog still works, just without a preview.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (grid == nullptr)
        return;
    dialog.resize(kDialogSize);
    auto* preview = new PicturePreview(&dialog);
    // Columns count from 0, so columnCount() is the first free one: with columns 0 to 2 the
    // preview goes into column 3, right of everything else.
    grid->addWidget(preview, 1, grid->columnCount(), Qt::AlignTop);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) { preview->Show(path); });
}

// The dialog's list without the working copies: the program's own scratch
// file in every child's folder is nobody's picture.
class WithoutWorkingCopies : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Without a file system model there are no names to check, so every row stays.
        if (files == nullptr)
            return true;
        const QModelIndex entry = files->index(row, 0, parent);
        // A folder stays even if it bears the working copy's name, since hiding it would hide all
        // it contains.
        return files->isDir(entry) || files->fileName(entry) != kWorkingCopyName;
    }
};

} // namespace

QString ShowOpenPictureDialog(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, PictureDialogTexts::tr("Открыть"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(OpenNameFilters());
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDefaultSuffix(kOpenDefaultSuffix);
    AddPreview(dialog);
    // A proxy model works only in Qt's own dialog, which AddPreview() has selected. The dialog
    // owns the proxy.
    dialog.setProxyModel(new WithoutWorkingCopies(&dialog));
    // The second test keeps constFirst() from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString ShowPageSourceDialog(QWidget* parent, const QString& folder)
{
    // No proxy is set here, so this list hides only what the name filters leave out.
    QFileDialog dialog(parent, PictureDialogTexts::tr("Добавить картинку"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The patterns in both letter cases, as files from cameras and
    // downloads come; the list shows only the names of the filters.
    dialog.setNameFilters(
        {PictureDialogTexts::tr("Картинки и раскраски (%1)")
             .arg(QStringLiteral("*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.svg *.pdf "
                                 "*.PNG *.JPG *.JPEG *.BMP *.GIF *.WEBP *.TIF *.TIFF *.SVG *.PDF")),
         PictureDialogTexts::tr("Все файлы (*)")});
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    AddPreview(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<SaveDialogAnswer> ShowSavePictureDialog(QWidget* parent,
                                                      const SaveDialogRequest& request)
{
    QFileDialog dialog(parent, PictureDialogTexts::tr("Сохранить как"), request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog does not ask before an existing file is chosen, so the path returned may name
    // one, and the caller has to deal with that.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = SaveAsNameFilters();
    dialog.setNameFilters(filters);
    // The kinds count from 1 and the filters from 0, so kind 1 selects filters.at(0). A kind
    // outside the list leaves the dialog's own selection.
    const int kindIndex = static_cast<int>(request.kind) - 1;
    if (kindIndex >= 0 && kindIndex < filters.size())
        dialog.selectNameFilter(filters.at(kindIndex));
    // A name typed without an extension takes the chosen kind's.
    auto suffixOf = [](const QString& filter) {
        // mid(1) drops the leading dot, so ".png" becomes "png".
        return SaveAsExtension(SaveAsKindOfNameFilter(filter)).mid(1);
    };
    // Set once by hand for the filter selected above; the connection then keeps the suffix in step
    // when the user picks another filter.
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    dialog.selectFile(request.proposedName);
    AddPreview(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The kind follows the selected filter and not the name: a name typed with some other
    // extension keeps it, while the kind is still the filter's.
    return SaveDialogAnswer{dialog.selectedFiles().constFirst(),
                            SaveAsKindOfNameFilter(dialog.selectedNameFilter())};
}

} // namespace kol
