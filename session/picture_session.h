#pragma once

#include "core/canvas.h"
#include "core/undo_ring.h"
#include "files/background_writes.h"
#include "files/picture_saving.h"
#include "session/left_picture.h"
#include "session/session_outcome.h"
#include "session/user.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The picture session: the templates of the program folder and the place in
// their list, the picture being coloured with its undo history and the
// coloured copy it is saved to, the child who colours it, and the files that
// go with them (the working copy, the saves of the pictures left). It opens,
// saves and steps through the pictures, and writes on threads of their own
// what the window need not wait for, in an order kept here: a write of a
// file waits for an earlier write of that file still running, an opening
// for a write of the file it reads, closing for every write.
//
// It has no window: what a command did comes back as a SessionOutcome, which
// the window shows (the picture, the caption, the error boxes).
namespace kol {

struct OpenedPicture;

// What the session asks of the program around it; any of them may be missing.
struct SessionHooks {
    // The session starts (true) or ends (false) work on the disk that the
    // user waits for: reading a picture, writing a save.
    std::function<void(bool busy)> busy;
    // A write on a thread of its own has ended; called on that thread. The
    // owner then calls TakeEndedWrites on its own thread.
    std::function<void()> writeEnded;
    // Called on the writing thread before each write on a thread of its own,
    // with its file: a test makes the disk slow with it.
    std::function<void(const QString& path)> beforeWrite;
    // The session is about to wait for the writes of path still running
    // (every write for an empty path).
    std::function<void(const QString& path)> waiting;
};

// Whether the picture shown holds a change not yet recorded in the undo ring
// (a gesture that has drawn and not ended).
enum class ShownPicture { kRecorded, kUnrecorded };

class PictureSession {
public:
    // The session of the program folder: its templates are listed, no
    // picture is open yet, the user is the guest.
    explicit PictureSession(const QString& programFolder, SessionHooks hooks = {});
    // Waits for every write.
    ~PictureSession();
    PictureSession(const PictureSession&) = delete;
    PictureSession& operator=(const PictureSession&) = delete;

    const QString& programFolder() const { return programFolder_; }
    const QStringList& pictureList() const { return pictureList_; }
    // The place in the list: the picture previous and next step from.
    int pictureIndex() const { return pictureIndex_; }
    // The coloured copy of the picture shown, which the automatic save
    // writes; empty when there is none.
    const QString& currentFile() const { return currentFile_; }
    const User& user() const { return user_; }
    QString UserFolder() const;
    // The caption of the picture opened: the name of its coloured copy and
    // its size.
    QString Caption() const;
    // The prompt sample of the picture opened (it need not exist).
    QString PromptSample() const;

    // The picture being coloured, with the selected colour as its brush.
    Canvas& canvas() { return canvas_; }
    const Raster& picture() const { return canvas_.raster(); }
    Colour selectedColour() const { return canvas_.brushColour(); }
    UndoRing& undo() { return undo_; }
    const UndoRing& undo() const { return undo_; }
    // Records the picture as it is now in the undo ring.
    void RecordUndoPicture();

    // The start. With a settings file: its current file, list place and user
    // are taken, then OpenAtStart opens the picture they name (or the best
    // one that can be opened). Without one: OpenAtFirstStart opens the first
    // template, or the guest's copy of it.
    void RestoreStored(const QString& currentFile, int pictureIndex, const User& user);
    SessionOutcome OpenAtStart();
    SessionOutcome OpenAtFirstStart();

    // Opens a picture file, or the template at the list place for an empty
    // path. A failure changes nothing and gives the reason.
    SessionOutcome Open(const QString& path);
    // Opens the picture of the list place: the user's coloured copy of the
    // template when there is one, else the template.
    SessionOutcome OpenListPicture();
    // Goes to the picture at list place `index` (within the list), as
    // previous and next do: the picture shown is saved first, and a save
    // that cannot be made stops the step before anything changes. Its
    // coloured copy is written on a thread of its own, the picture kept
    // until the write has reached the disk (see LeftPicture). `leaving`
    // runs once the step is sure to go on, before the place changes.
    SessionOutcome GoToPicture(int index, const std::function<void()>& leaving = {});
    // The template of the list place opened afresh, with the colouring one
    // undo away: the picture shown stays in the undo ring (recorded first
    // when it has an unrecorded change) and the template is recorded after it.
    SessionOutcome ReloadUncoloured(ShownPicture shown);
    // The automatic save of the picture shown into its coloured copy.
    SessionOutcome Save();
    // "Сохранить как...": the picture as it is, written in the kind to path.
    SessionOutcome SaveAs(SaveAsKind kind, const QString& path);
    // Another child takes over: the picture shown (saved before) opens as
    // that child's own copy when there is one, else as it is, and is saved
    // into the new folder from then on.
    SessionOutcome ChangeUser(const User& user);
    // A template just written into Img joins the list and opens, after the
    // picture shown is saved; the list place is the new template's, or the
    // picture's when its save failed. `leaving` runs before the opening.
    SessionOutcome AddTemplate(const QString& path, const std::function<void()>& leaving = {});

    // The picture left at the last step, settled: let go once its write has
    // reached the disk, or back (PictureChange::kBack, with the reason) when
    // the write failed. A command that changes the picture settles it first
    // and stops when it came back.
    SessionOutcome SettleLeftPicture();
    // The news of the writes that have ended since the last time, after
    // SessionHooks::writeEnded.
    SessionOutcome TakeEndedWrites();
    // Waits for every write.
    SessionOutcome FinishWrites();
    // The end of the session: every write waited for, the working copy gone.
    SessionOutcome Close();
    // A write on a thread of its own is still to be waited for or told.
    bool WritesPending() const { return writes_.Busy(); }

private:
    enum class UndoHistory { kFresh, kContinued };

    void Busy(bool busy) const;
    QString WorkingCopy() const;
    bool OpenFile(const QString& path, UndoHistory history,
                  const std::function<void()>& beforeTaking, SessionOutcome& outcome);
    bool OpenList(const std::function<void()>& beforeTaking, SessionOutcome& outcome);
    void TakeOpened(OpenedPicture& opened, UndoHistory history);
    bool SaveHere(SessionOutcome& outcome);
    bool PrepareLeavingSave(QString* target, SessionOutcome& outcome);

    // The writes on threads of their own and the picture left
    // (session_writes.cpp).
    void StartWrite(const QString& path, BackgroundWrites::Write write, SessionOutcome& outcome);
    void StartSave(const QString& target, std::shared_ptr<const Raster> picture,
                   SessionOutcome& outcome);
    void WriteWorkingCopyInBackground(SessionOutcome& outcome);
    void WaitFor(const QString& path, SessionOutcome& outcome);
    void WaitQuietly(const QString& path);
    void TellWaiting(const QString& path) const;
    void LeavePicture(const QString& colouredCopy, int pictureIndex, SessionOutcome& outcome);
    bool SettleLeft(SessionOutcome& outcome, QString* failure);
    bool SettleLeftOrSay(SessionOutcome& outcome);
    void GoBackToLeftPicture(SessionOutcome& outcome);

    const QString programFolder_;
    const SessionHooks hooks_;
    QStringList pictureList_;
    int pictureIndex_ = -1;
    QString currentFile_;
    User user_;
    Canvas canvas_;
    UndoRing undo_;
    // The picture left at the last step while its coloured copy is written.
    std::optional<LeftPicture> left_;
    // Last, so that it is destroyed first: every write ends while what it
    // reads is still there.
    BackgroundWrites writes_;
};

} // namespace kol
