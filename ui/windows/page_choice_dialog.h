#pragma once

#include <QDialog>

class QListView;

namespace kol {

class PageSource;
class PageThumbnails;

// "Выберите страницу": the pages of a document, one to choose; a double
// click chooses at once. The dialog shows at once, whatever the length of
// the document: the small pictures of the pages come as they are drawn, for
// the pages in view, and a page can be chosen before its picture is there.
class PageChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit PageChoiceDialog(const PageSource& source, QWidget* parent = nullptr);

    // The chosen page, counted from 0.
    int chosenPage() const;
    QListView* pageList() const { return pages_; }
    const PageThumbnails& thumbnails() const { return *thumbnails_; }

private:
    bool IsShown(int page) const;

    QListView* pages_ = nullptr;
    PageThumbnails* thumbnails_ = nullptr;
};

} // namespace kol
