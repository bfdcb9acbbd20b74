// The user name: its label, the edit box and the change of user.
#include "files/children_folders.h"
#include "files/user_name.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/click_label.h"
#include "ui/windows/name_choice_menu.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kol {

// The label shows the session's user; it holds no name of its own.
void MainWindow::ShowUserName()
{
    topBar.userName->setText(session_.user().shownName);
    PlaceUserNameAndButtons();
}

// The name is underlined while the mouse is over it, as a link would be;
// while the menu is locked the name does not react at all.
void MainWindow::UnderlineUserName(bool underline)
{
    if (modes_.menuLocked())
        return;
    QFont font = topBar.userName->font();
    font.setUnderline(underline);
    topBar.userName->setFont(font);
}

// A click on the name opens, below it, the children who have a folder, for
// a child who cannot type a name yet; "Новое имя..." at its end opens the
// edit box. The list lives until it closes, chosen from or not.
void MainWindow::ShowNameChoice()
{
    if (modes_.menuLocked())
        return;
    auto* list = new NameChoiceMenu(
        ChildrenWithPictures(session_.programFolder()), session_.user().folder, this,
        [](const QString& folder) { return StoredUser(folder).shownName; });
    list->setAttribute(Qt::WA_DeleteOnClose);
    connect(list, &NameChoiceMenu::nameChosen, this,
            [this](const QString& name) { Guarded([&] { TakeUserName(name); }); });
    connect(list, &NameChoiceMenu::newNameAsked, this, GuardedSlot([this] { StartNameEdit(); }));
    list->popup(topBar.userName->mapToGlobal(QPoint(0, topBar.userName->height())));
}

void MainWindow::StartNameEdit()
{
    if (modes_.menuLocked())
        return;
    topBar.nameEdit->setText(session_.user().shownName);
    topBar.nameEdit->show();
    topBar.userName->hide();
    topBar.nameEdit->setFocus();
    // The name shown is chosen, so that a new name typed at once replaces it
    // instead of being added to it.
    topBar.nameEdit->selectAll();
}

// Enter in the name edit: a refused name is explained and changes nothing; an
// accepted one saves the picture under the old name first, then opens the new
// user's own copy of it, or takes the picture over to the new user. A name is
// taken only when its folder exists or could be made, so that every save
// after the rename can work.
void MainWindow::AcceptNameEdit()
{
    TakeUserName(FolderOfTypedName(topBar.nameEdit->text()));
}

// A name chosen from the list, a child's folder, is taken as if it were
// typed and Enter pressed.
void MainWindow::TakeUserName(const QString& typed)
{
    const UserNameChoice choice = ChooseNewUserName(session_.programFolder(), typed);
    if (!choice.accepted) {
        CancelNameEdit();
        hooks_.tellUser(choice.reason);
        return;
    }
    topBar.nameEdit->setText(choice.name);
    if (!Save())
        return;
    const SessionOutcome changed = session_.ChangeUser(StoredUser(choice.name));
    ShowUserName();
    CloseNameEdit();
    ShowOutcome(changed);
}

void MainWindow::CancelNameEdit()
{
    if (topBar.nameEdit->isHidden())
        return;
    CloseNameEdit();
}

// The label takes the edit box's place again, and the keys go back to the
// window: a hidden edit box that kept the focus would take Enter as a new
// name and Ctrl+Z as its own undo.
void MainWindow::CloseNameEdit()
{
    topBar.nameEdit->clearFocus();
    topBar.nameEdit->hide();
    topBar.userName->show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == topBar.nameEdit && event->type() == QEvent::KeyPress &&
        !topBar.nameEdit->isHidden()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] { AcceptNameEdit(); });
            return true;
        }
        if (key == Qt::Key_Escape) {
            Guarded([this] { CancelNameEdit(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kol
