// The user name: its label, the edit box and the change of user.
#include "files/program_folders.h"
#include "files/user_name.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/click_label.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kol {

QString TForm1::UserName() const
{
    return Label3->text();
}

void TForm1::SetUserName(const QString& name)
{
    Label3->setText(name);
    Label3->adjustSize();
}

// The name is underlined while the mouse is over it, as a link would be;
// while the menu is locked the name does not react at all.
void TForm1::Label3MouseEnter()
{
    UnderlineUserName(true);
}

void TForm1::Label3MouseLeave()
{
    UnderlineUserName(false);
}

void TForm1::UnderlineUserName(bool underline)
{
    if (MenuLocked())
        return;
    QFont font = Label3->font();
    font.setUnderline(underline);
    Label3->setFont(font);
}

void TForm1::Label3Click()
{
    if (MenuLocked())
        return;
    Edit1->setText(UserName());
    Edit1->show();
    Label3->hide();
    Edit1->setFocus();
}

// Enter in the name edit: a refused name is explained and changes nothing; an
// accepted one saves the picture under the old name first, then opens the new
// user's own copy of it, or takes the picture over to the new user.
void TForm1::Edit1Enter()
{
    const UserNameChoice choice = ChooseUserName(Edit1->text());
    if (!choice.accepted) {
        CancelNameEdit();
        hooks_.tellUser(choice.reason);
        return;
    }
    Edit1->setText(choice.name);
    if (!ActionSaveExecute())
        return;
    const QString oldName = UserName();
    Edit1->hide();
    SetUserName(choice.name);
    Label3->show();
    // The opening writes a working copy into the new user's folder; the old
    // user's one would stay behind after closing, which deletes only the
    // current user's.
    if (OpenPicture(RenamedUserPicturePath(ProgramFolder, choice.name, CurrentFile)) &&
        kol::UserFolder(ProgramFolder, oldName) != kol::UserFolder(ProgramFolder, choice.name))
        RemoveWorkingCopy(ProgramFolder, oldName);
}

void TForm1::CancelNameEdit()
{
    if (Edit1->isHidden())
        return;
    Edit1->hide();
    Label3->show();
}

void TForm1::Image3Click()
{
    CancelNameEdit();
}

void TForm1::Image4Click()
{
    CancelNameEdit();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] { Edit1Enter(); });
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
