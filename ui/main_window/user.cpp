// The user name: its label, the edit box and the change of user.
#include "files/user_name.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/click_label.h"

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

void MainWindow::StartNameEdit()
{
    if (modes_.menuLocked())
        return;
    topBar.nameEdit->setText(session_.user().shownName);
    topBar.nameEdit->show();
    topBar.userName->hide();
    topBar.nameEdit->setFocus();
}

// Enter in the name edit: a refused name is explained and changes nothing; an
// accepted one saves the picture under the old name first, then opens the new
// user's own copy of it, or takes the picture over to the new user. A name is
// taken only when its folder exists or could be made, so that every save
// after the rename can work.
void MainWindow::AcceptNameEdit()
{
    const UserNameChoice choice =
        ChooseNewUserName(session_.programFolder(), FolderOfTypedName(topBar.nameEdit->text()));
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
