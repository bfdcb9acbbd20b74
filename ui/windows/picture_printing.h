#pragma once

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QSize>
#include <QString>

class QPrinter;
class QWidget;

namespace kol {

// Landscape for a picture wider than it is high, portrait otherwise.
QPageLayout::Orientation PrintOrientation(QSize picture);

// Paints the picture onto the printer's page as large as the printable area
// holds it, its proportions kept, in the middle of the page. Every pixel
// keeps its exact colour: the picture goes into a PDF losslessly, never as a
// JPEG, and is enlarged without smoothing.
void PaintPictureOnPage(QPrinter& printer, const QImage& picture);

// The folder a printed file is proposed in: the user's pictures folder when
// it exists, else the home folder.
QString PrintedFileFolder();

// Qt's print dialog proposes a file in the current folder, or in the home
// folder when the current one lies outside it; the current folder of the
// program is its own hidden folder. While this lives, the current folder is
// the one printed files belong in, so that the proposal lands there.
class PrintedFileProposal {
public:
    PrintedFileProposal();
    ~PrintedFileProposal();
    PrintedFileProposal(const PrintedFileProposal&) = delete;
    PrintedFileProposal& operator=(const PrintedFileProposal&) = delete;

private:
    QString previous_;
};

// A size for the print preview: most of the screen the window is on, so that
// the page can be seen, not a thumbnail of it.
QSize PrintPreviewSize(const QWidget& window);

} // namespace kol
