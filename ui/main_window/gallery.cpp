// "Мои картинки": the gallery of the template list opened from the top bar
// or the File menu, and the picture chosen in it opened as previous and next
// open theirs.
#include "files/picture_navigation.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "files/raster_image.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/gallery_window.h"

#include <QFileInfo>

namespace kol {

// The picture shown is the one of list place `index` when its automatic
// save writes that template's coloured copy: it was opened from the list,
// not from a file elsewhere.
bool MainWindow::ShowsListPicture(int index) const
{
    const QString userFolder = session_.UserFolder();
    const QString listCopy = ColouredCopyTarget(session_.pictureList().at(index), userFolder);
    return !listCopy.isEmpty() &&
           listCopy == ColouredCopyTarget(session_.currentFile(), userFolder);
}

// Each template as this child has it: the coloured copy when there is one,
// else the template. The picture on the screen is shown as it is now, with
// the colouring not yet saved; it is reduced here, so that the gallery holds
// no second copy of a page of full size.
std::vector<GalleryEntry> MainWindow::GalleryEntries() const
{
    const QStringList& list = session_.pictureList();
    std::vector<GalleryEntry> entries;
    entries.reserve(list.size());
    for (const QString& name : list) {
        GalleryEntry entry;
        entry.name = QFileInfo(name).completeBaseName();
        entry.file = ListPicturePath(session_.programFolder(), session_.user().folder, name);
        entries.push_back(std::move(entry));
    }
    const int current = session_.pictureIndex();
    if (current >= 0 && current < list.size() && ShowsListPicture(current))
        entries[current].picture =
            RasterView(session_.picture())
                .scaled(GalleryWindow::kThumbnailSide, GalleryWindow::kThumbnailSide,
                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return entries;
}

// The writes still running end first, so that every coloured copy the
// gallery reads is the one on the disk now; a picture left at a step whose
// write failed comes back instead, and the gallery stays closed. The
// picture chosen is reached as previous and next reach theirs (saved first,
// a failed save keeps it). The picture open now, chosen again, stays as it
// is, with its undo history and its view.
void MainWindow::ShowGallery()
{
    if (!ShowOutcome(session_.FinishWrites()))
        return;
    const int current = session_.pictureIndex();
    GalleryWindow gallery(GalleryEntries(), current, {}, this);
    if (RunModal(gallery) != QDialog::Accepted)
        return;
    const int chosen = gallery.chosen();
    if (chosen < 0 || (chosen == current && ShowsListPicture(chosen)))
        return;
    GoToPicture(chosen);
}

} // namespace kol
