// Opening and saving pictures, and stepping through the template list: the
// commands handed on to the picture session, and what came of them shown.
#include "files/picture_navigation.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "ui/main_window/main_window.h"

#include <QFileInfo>
#include <QMetaObject>

namespace kol {

// The busy cursor while the session reads or writes, and the end of a write
// on another thread told to the window's own thread, which shows it then.
SessionHooks MainWindow::SessionHooksOfWindow()
{
    SessionHooks hooks;
    hooks.busy = [this](bool busy) { SetCursor(busy ? Cursor::kBusy : Cursor::kNormal); };
    hooks.writeEnded = [this] {
        QMetaObject::invokeMethod(
            this, [this] { Guarded([this] { ReportEndedWrites(); }); }, Qt::QueuedConnection);
    };
    return hooks;
}

bool MainWindow::ShowOutcome(const SessionOutcome& outcome)
{
    // The picture left at a step comes back at fit, as every other picture
    // starts.
    if (outcome.picture == PictureChange::kBack)
        ForgetSavedOffsets();
    if (outcome.picture != PictureChange::kSame)
        ShowSessionPicture();
    ShowUndoState();
    for (const QString& failure : outcome.failures)
        guardReport_(failure);
    return outcome.done;
}

bool MainWindow::ShowOutcomeWithReason(const SessionOutcome& outcome)
{
    ShowOutcome(outcome);
    if (!outcome.done && !outcome.reason.isEmpty())
        guardReport_(outcome.reason);
    return outcome.done;
}

// Another picture is the session's: laid out at fit (the selected colour
// kept), with its caption, background and prompt. No stroke goes on into it.
void MainWindow::ShowSessionPicture()
{
    const Raster& picture = session_.picture();
    gestures_.PictureReplaced();
    view_.FitPicture({picture.width(), picture.height()});
    surface_.setBackgroundColour(picture.pixel(0, 0));
    setWindowTitle(session_.Caption());
    state_.pictureOpened = true;
    LoadPromptPicture();
    ClearAndPaintPicture();
}

void MainWindow::ReportEndedWrites()
{
    ShowOutcome(session_.TakeEndedWrites());
}

void MainWindow::FinishBackgroundWrites()
{
    ShowOutcome(session_.FinishWrites());
}

bool MainWindow::OpenPicture(const QString& path, QString* error)
{
    const SessionOutcome opened = session_.Open(path);
    ShowOutcome(opened);
    if (error != nullptr)
        *error = opened.reason;
    return opened.done;
}

void MainWindow::OpenFromDialog()
{
    if (!ShowOutcome(session_.SettleLeftPicture()))
        return;
    QString folder = QFileInfo(dialogs_.lastOpened).absolutePath();
    if (dialogs_.lastOpened.isEmpty()) {
        const QString userFolder = session_.UserFolder();
        folder = QFileInfo(userFolder).isDir() ? userFolder : session_.programFolder();
    }
    const QString chosen = hooks_.chooseOpenFile(this, folder);
    if (chosen.isEmpty())
        return;
    dialogs_.lastOpened = chosen;
    if (!Save())
        return;
    ShowOutcomeWithReason(session_.Open(chosen));
}

// The template opened afresh, the colouring one undo away: the ring holds
// the picture shown (a gesture that has drawn but not yet been recorded is
// recorded first), and the template is recorded after it, so Ctrl+Z gives
// the colouring back and Ctrl+X wipes it again.
void MainWindow::ReloadUncoloured()
{
    if (!ShowOutcome(session_.SettleLeftPicture()))
        return;
    gestures_.StopPan();
    if (view_.Zoomed())
        ReturnToFit();
    ShowOutcome(session_.ReloadUncoloured(gestures_.Touched() ? ShownPicture::kUnrecorded
                                                              : ShownPicture::kRecorded));
}

bool MainWindow::Save()
{
    return ShowOutcomeWithReason(session_.Save());
}

bool MainWindow::SaveQuietly(QString* error)
{
    const SessionOutcome saved = session_.Save();
    ShowOutcome(saved);
    *error = saved.reason;
    return saved.done;
}

void MainWindow::SaveAs()
{
    if (!ShowOutcome(session_.SettleLeftPicture()))
        return;
    QString folder = QFileInfo(dialogs_.lastSaved).absolutePath();
    if (dialogs_.lastSaved.isEmpty()) {
        EnsureUserFolder(session_.programFolder(), session_.user().folder);
        folder = session_.UserFolder();
    }
    const auto answer = hooks_.chooseSaveFile(
        this, {folder, ProposedSaveName(session_.currentFile()), dialogs_.lastKind});
    if (!answer)
        return;
    const QString path = WithSaveAsExtension(answer->kind, answer->path);
    dialogs_.lastSaved = path;
    dialogs_.lastKind = answer->kind;
    // A name of a kind the program does not write is explained before the
    // picture is touched: nothing is written and nothing changes.
    const QString refusal = SaveAsRefusal(answer->kind, path);
    if (!refusal.isEmpty()) {
        hooks_.tellUser(refusal);
        return;
    }
    SetCursor(Cursor::kBusy);
    Refresh();
    // The monochrome kind is written from the cleared picture, which the undo
    // then takes back whatever the write did.
    const bool monochrome = answer->kind == SaveAsKind::Monochrome;
    if (monochrome)
        ClearColours();
    const SessionOutcome written = session_.SaveAs(answer->kind, path);
    if (monochrome)
        Undo();
    SetCursor(Cursor::kNormal);
    ShowOutcomeWithReason(written);
}

void MainWindow::PreviousPicture()
{
    StepThroughList(PreviousPictureIndex);
}

void MainWindow::NextPicture()
{
    StepThroughList(NextPictureIndex);
}

// Previous and next. With no picture in the list they only save the picture
// shown and leave pencil mode.
void MainWindow::StepThroughList(int (*step)(int index, int count))
{
    const int count = static_cast<int>(session_.pictureList().size());
    if (count == 0) {
        if (Save())
            modes_.SetPencilMode(PencilMode::kOff);
        return;
    }
    GoToPicture(step(session_.pictureIndex(), count));
}

// The picture shown is saved first, and a save that cannot be made stops the
// step before anything changes. Once the step goes on, pencil mode ends and
// the view goes back to fit; the picture left is written on a thread of its
// own, so that the next one is on the screen at once.
void MainWindow::GoToPicture(int index)
{
    if (index < 0 || index >= session_.pictureList().size())
        return;
    ShowOutcomeWithReason(session_.GoToPicture(index, [this] {
        modes_.SetPencilMode(PencilMode::kOff);
        ForgetSavedOffsets();
    }));
}

// Another picture starts at fit with the saved pan offsets at 0; from a
// zoomed view the zoom-out saves the offsets of the moment instead, as the
// zoom-out button does. Returning to fit while at fit saves offsets that are
// 0 there, which is how the saved ones are forgotten.
void MainWindow::ForgetSavedOffsets()
{
    gestures_.StopPan();
    if (view_.Zoomed())
        ReturnToFit();
    else
        view_.ReturnToFit(ClientSize());
}

} // namespace kol
