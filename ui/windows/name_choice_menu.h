#pragma once

#include <QMenu>
#include <QStringList>

#include <functional>

namespace kol {

// The list that opens below the user name: the children who have a folder,
// the current one ticked, and at the end "Новое имя...", for a child who
// cannot type a name yet. It works with the mouse and the keyboard, and Esc
// closes it without a choice.
class NameChoiceMenu : public QMenu {
    Q_OBJECT
public:
    // The current name is listed in its place among the others even when its
    // folder holds no picture yet; the empty name (the program folder itself)
    // has no line of its own.
    // The names are the children's folders, and so is what nameChosen gives;
    // shownName, when given, is how a folder is shown (the guest's folder
    // as the program's word for a guest).
    NameChoiceMenu(QStringList names, const QString& current, QWidget* parent = nullptr,
                   const std::function<QString(const QString& folder)>& shownName = {});

    // The item that opens the name edit.
    QAction* newNameItem() const { return newName_; }

signals:
    void nameChosen(const QString& name);
    void newNameAsked();

private:
    QAction* newName_ = nullptr;
};

} // namespace kol
