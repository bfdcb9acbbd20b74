// "Добавить картинку...": a colouring page found elsewhere becomes a template
// in Img, and the program opens it.
#include "files/file_names.h"
#include "files/program_folders.h"
#include "pages/page_source.h"
#include "pages/template_writing.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/page_choice_dialog.h"
#include "ui/windows/page_import_dialog.h"

#include <QDir>
#include <QFileInfo>

namespace kol {

void MainWindow::AddPicture()
{
    if (!ShowOutcome(session_.SettleLeftPicture()))
        return;
    const QString folder = dialogs_.lastPageSource.isEmpty()
                               ? QDir::homePath()
                               : QFileInfo(dialogs_.lastPageSource).absolutePath();
    const QString chosen = hooks_.choosePageSource(this, folder);
    if (chosen.isEmpty())
        return;
    dialogs_.lastPageSource = chosen;

    SetCursor(Cursor::kBusy);
    QString error;
    const std::optional<PageSource> source = PageSource::Open(chosen, &error);
    SetCursor(Cursor::kNormal);
    if (!source) {
        guardReport_(error);
        return;
    }
    std::optional<double> dotsPerInch;
    const std::optional<QImage> page = ChoosePage(*source, &dotsPerInch);
    if (!page)
        return;
    PageImportDialog dialog(*page, FileNameOf(chosen), this, dotsPerInch);
    if (RunModal(dialog) != QDialog::Accepted)
        return;

    SetCursor(Cursor::kBusy);
    const QImage lineArt = dialog.lineArt();
    const std::optional<QString> written =
        WriteNewTemplate(lineArt, ImgFolder(session_.programFolder()), chosen, &error);
    SetCursor(Cursor::kNormal);
    if (!written) {
        guardReport_(error);
        return;
    }
    OpenNewTemplate(*written);
}

// The page of the source to make a template of, and its resolution where
// known: a document of several pages asks which; nullopt when the choice is cancelled or the page
// cannot be drawn (which is reported).
std::optional<QImage> MainWindow::ChoosePage(const PageSource& source,
                                             std::optional<double>* dotsPerInch)
{
    int index = 0;
    if (source.pageCount() > 1) {
        SetCursor(Cursor::kBusy);
        PageChoiceDialog choice(source, this);
        SetCursor(Cursor::kNormal);
        if (RunModal(choice) != QDialog::Accepted)
            return std::nullopt;
        index = choice.chosenPage();
    }
    SetCursor(Cursor::kBusy);
    QString error;
    *dotsPerInch = source.DotsPerInch(index);
    QImage page = source.Page(index, &error);
    SetCursor(Cursor::kNormal);
    if (page.isNull()) {
        guardReport_(error);
        return std::nullopt;
    }
    return page;
}

// The new template joins the list at its place, and the picture being left
// is saved before the new one opens, as every change of picture does. The
// list place is the picture's on the screen: the new template's once it
// opens, the one left when its save fails.
void MainWindow::OpenNewTemplate(const QString& path)
{
    ShowOutcomeWithReason(session_.AddTemplate(path, [this] { ForgetSavedOffsets(); }));
}

} // namespace kol
