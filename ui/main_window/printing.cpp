// "Печать...": the picture as it is coloured now, on a page of its own.
#include "files/file_names.h"
#include "files/raster_image.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/picture_printing.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kol {

void MainWindow::Print()
{
    const Raster& raster = picture_.raster();
    // The preview below only borrows this printer by pointer, so the printer is declared first and
    // is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FileNameOf(session_.currentFile()));
    printer.setPageOrientation(PrintOrientation({raster.width(), raster.height()}));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(tr("Печать"));
    preview.resize(PrintPreviewSize(*this));
    // Emitted whenever the preview needs its pages, again after a change of page setup, so each
    // run paints the whole page anew on the printer it is given.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        PaintPictureOnPage(*target, RasterView(picture_.raster()));
    });
    // Named, so that it lives until the modal preview has closed; an unnamed temporary would be
    // gone before RunModal starts.
    const PrintedFileProposal proposal;
    RunModal(preview);
}

} // namespace kol
