#pragma once

#include <QDialog>
#include <QStringList>

class QTextEdit;

namespace kol {

// The help window "Справка": the help text read-only in a word-wrapping rich-text box
// with scroll bars, sizeable, 800 x 589. Shown modally with exec(); Esc
// closes it (the application filter also closes it on Esc, which is harmless).
// The text names the program folder, where the pictures are kept, when it is given.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& programFolder = {}, QWidget* parent = nullptr);

    QTextEdit* helpText() const { return text_; }

private:
    QTextEdit* text_ = nullptr;
};

} // namespace kol
