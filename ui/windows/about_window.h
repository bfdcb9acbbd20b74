#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

namespace kol {

// Opens an address with the desktop's handler (the mail program for "mailto:", the browser
// for a web address). Tests give their own to see what would be opened.
using UrlOpener = std::function<bool(const QUrl& url)>;

// The About window "О программе": the program's icon, name and version, the author line,
// an e-mail link and a web link, a short dedication and thanks, and "Закрыть" (also Esc).
// Fixed size, always on top. A press of any mouse button on a link opens it; the cursor is
// a pointing hand over the links.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // Replaces QDesktopServices::openUrl.
    void setUrlOpener(UrlOpener opener);

    // Opens "mailto:" followed by the e-mail text.
    void OpenEmailLink();
    // Opens the web address text.
    void OpenWebLink();

private:
    void BuildLabels();
    void BuildNote();

    QLabel* emailLink_ = nullptr;
    QLabel* webLink_ = nullptr;
    UrlOpener opener_;
};

} // namespace kol
