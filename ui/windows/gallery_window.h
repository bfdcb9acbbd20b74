#pragma once

#include "ui/windows/gallery_thumbnails.h"

#include <QDialog>

#include <vector>

class QListView;

namespace kol {

// How the gallery makes and keeps its small pictures; tests give their own.
struct GalleryMaking {
    ThumbnailCache cache{ThumbnailCache::UserFolder()};
    // The default reads any picture the program opens, reduced as it is read.
    ThumbnailMaker maker;
};

// "Мои картинки": every picture of the list as a small picture with its
// name below, in the list's order, the picture open now framed and chosen
// at first, for a child who cannot read the names. The window is up at once
// and fills in as the small pictures come. One click on a picture, or Enter
// on the one chosen with the arrow keys, chooses it and closes the window;
// Esc closes it without a choice; the wheel scrolls.
class GalleryWindow : public QDialog {
    Q_OBJECT
public:
    // The side of the square each small picture is fitted into.
    static constexpr int kThumbnailSide = 160;

    GalleryWindow(std::vector<GalleryEntry> entries, int current, GalleryMaking making = {},
                  QWidget* parent = nullptr);

    // The entry chosen, or -1 when the window was closed without a choice.
    int chosen() const { return chosen_; }
    QListView* pictureList() const { return pictures_; }
    const GalleryThumbnails& thumbnails() const { return *thumbnails_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int row);
    bool IsShown(int row) const;
    void FitToParent();

    QListView* pictures_ = nullptr;
    GalleryThumbnails* thumbnails_ = nullptr;
    int chosen_ = -1;
};

} // namespace kol
