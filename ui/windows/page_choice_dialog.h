#pragma once

#include <QDialog>

class QListWidget;

namespace kol {

class PageSource;

// "Выберите страницу": the pages of a document as small pictures, one to
// choose; a double click chooses at once.
class PageChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit PageChoiceDialog(const PageSource& source, QWidget* parent = nullptr);

    // The chosen page, counted from 0.
    int chosenPage() const;
    QListWidget* pageList() const { return pages_; }

private:
    QListWidget* pages_ = nullptr;
};

} // namespace kol
