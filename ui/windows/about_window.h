#pragma once

#include <QDialog>

namespace kol {

// The About window "О программе": the program's icon, name and the version
// of the build, its authors as the licence names them and the licence, a
// short note on what the licence allows, and "Закрыть" (also Esc). Fixed
// size, always on top. It names no address: the program has no mail address
// or web page of its own.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

private:
    void BuildLabels();
    void BuildNote();
};

} // namespace kol
