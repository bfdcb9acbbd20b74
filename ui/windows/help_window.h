#pragma once

#include <QDialog>
#include <QStringList>

class QTextEdit;

namespace kol {

// The help text, one paragraph per entry, empty entries for the empty lines.
QStringList HelpLines();

// The help window "Справка": the help text read-only in a word-wrapping rich-text box
// (RichEdit1) with scroll bars, sizeable, 800 x 589. Shown modally with exec(); Esc
// closes it (the application filter also closes it on Esc, which is harmless).
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QTextEdit* RichEdit1() const { return richEdit1_; }

private:
    QTextEdit* richEdit1_ = nullptr;
};

} // namespace kol
