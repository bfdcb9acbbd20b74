#include "session/picture_session.h"

#include "files/file_names.h"
#include "files/picture_navigation.h"
#include "files/picture_opening.h"
#include "files/program_folders.h"
#include "files/prompt_sample.h"
#include "files/template_list.h"
#include "files/user_name.h"

namespace kol {

PictureSession::PictureSession(const QString& programFolder, SessionHooks hooks)
    : programFolder_(programFolder), hooks_(std::move(hooks)),
      pictureList_(ScanTemplates(ImgFolder(programFolder))), user_(GuestUser())
{
}

PictureSession::~PictureSession() = default;

QString PictureSession::UserFolder() const
{
    return kol::UserFolder(programFolder_, user_.folder);
}

QString PictureSession::Caption() const
{
    return PictureCaption(FileNameOf(currentFile_), picture().width(), picture().height());
}

QString PictureSession::PromptSample() const
{
    return PromptSamplePath(currentFile_, programFolder_);
}

void PictureSession::RecordUndoPicture()
{
    // A click's fill has coded what it changed; the ring takes that when
    // nothing else wrote into the picture since its last snapshot.
    undo_.RecordUndoPicture(canvas_.raster(), &canvas_.lastFillChange());
}

void PictureSession::Busy(bool busy) const
{
    if (hooks_.busy)
        hooks_.busy(busy);
}

QString PictureSession::WorkingCopy() const
{
    return WorkingCopyPath(programFolder_, user_.folder);
}

void PictureSession::RestoreStored(const QString& currentFile, int pictureIndex, const User& user)
{
    currentFile_ = currentFile;
    pictureIndex_ = pictureIndex;
    user_ = user;
}

// The stored picture, else the picture of the stored list place, else its
// template. A stored picture that cannot be opened is forgotten: nothing may
// stay pointing at it, or the next save would replace it with whatever is
// on the screen.
SessionOutcome PictureSession::OpenAtStart()
{
    SessionOutcome outcome;
    const QString templateName = pictureList_.value(pictureIndex_);
    const QString path = StartPicturePath(programFolder_, user_.folder, currentFile_, templateName);
    if (path.isEmpty() || OpenFile(path, UndoHistory::kFresh, {}, outcome))
        return outcome;
    currentFile_.clear();
    const QString listPicture = ListPicturePath(programFolder_, user_.folder, templateName);
    if (listPicture != path && OpenFile(listPicture, UndoHistory::kFresh, {}, outcome))
        return outcome;
    const QString templatePath = TemplatePath(programFolder_, templateName);
    if (templatePath != path && templatePath != listPicture)
        OpenFile(templatePath, UndoHistory::kFresh, {}, outcome);
    return outcome;
}

SessionOutcome PictureSession::OpenAtFirstStart()
{
    SessionOutcome outcome;
    pictureIndex_ = 0;
    const QString path =
        FirstStartPicturePath(programFolder_, user_.folder, pictureList_.value(pictureIndex_));
    if (!path.isEmpty())
        OpenFile(path, UndoHistory::kFresh, {}, outcome);
    return outcome;
}

SessionOutcome PictureSession::Open(const QString& path)
{
    SessionOutcome outcome;
    OpenFile(path, UndoHistory::kFresh, {}, outcome);
    return outcome;
}

// An opening; beforeTaking runs once the file is read, before the session
// takes the new picture.
bool PictureSession::OpenFile(const QString& path, UndoHistory history,
                              const std::function<void()>& beforeTaking, SessionOutcome& outcome)
{
    Busy(true);
    QString file = path;
    if (file.isEmpty()) {
        if (pictureIndex_ < 0 || pictureIndex_ >= pictureList_.size()) {
            Busy(false);
            outcome.Stop();
            return false;
        }
        file = TemplatePath(programFolder_, pictureList_.at(pictureIndex_));
    }
    // A coloured copy still being written is read once it is whole.
    WaitFor(file, outcome);
    std::optional<OpenedPicture> opened = OpenPictureFile(
        file, {programFolder_, user_.folder}, &outcome.reason, WorkingCopy::kLeftToCaller);
    Busy(false);
    if (!opened) {
        outcome.Stop();
        return false;
    }
    if (beforeTaking)
        beforeTaking();
    TakeOpened(*opened, history);
    outcome.done = true;
    outcome.reason.clear();
    outcome.picture = PictureChange::kOpened;
    WriteWorkingCopyInBackground(outcome);
    return true;
}

// The picture replaced (the selected colour kept) and recorded in the undo
// history, a fresh one unless the history goes on.
void PictureSession::TakeOpened(OpenedPicture& opened, UndoHistory history)
{
    canvas_.raster() = std::move(opened.picture);
    currentFile_ = opened.currentFile;
    if (history == UndoHistory::kFresh)
        undo_.ResetUndoIndex();
    RecordUndoPicture();
}

SessionOutcome PictureSession::OpenListPicture()
{
    SessionOutcome outcome;
    OpenList({}, outcome);
    return outcome;
}

bool PictureSession::OpenList(const std::function<void()>& beforeTaking, SessionOutcome& outcome)
{
    if (pictureIndex_ < 0 || pictureIndex_ >= pictureList_.size()) {
        outcome.Stop();
        return false;
    }
    // Whether the coloured copy exists is asked only once a write of it has
    // ended.
    const QString& name = pictureList_.at(pictureIndex_);
    WaitFor(ColouredCopyTarget(name, UserFolder()), outcome);
    return OpenFile(ListPicturePath(programFolder_, user_.folder, name), UndoHistory::kFresh,
                    beforeTaking, outcome);
}

// What the automatic save of the picture left can know before it is written
// (see PrepareColouredCopy): false, with the reason, when it cannot be made.
// An earlier write of the same file ends first. A picture left at an earlier
// step stays kept: the picture shown is unchanged since (see LeavePicture).
bool PictureSession::PrepareLeavingSave(QString* target, SessionOutcome& outcome)
{
    QString error;
    if (!PrepareColouredCopy(currentFile_, programFolder_, user_.folder, target, &error)) {
        outcome.Stop(error);
        return false;
    }
    WaitFor(*target, outcome);
    return true;
}

// With a step back to the picture itself the save is made on the spot:
// nothing else is shown meanwhile, and the opening would wait for the write
// anyway.
SessionOutcome PictureSession::GoToPicture(int index, const std::function<void()>& leaving)
{
    SessionOutcome outcome;
    QString target;
    if (!PrepareLeavingSave(&target, outcome))
        return outcome;
    const int left = pictureIndex_;
    const QString next = ColouredCopyTarget(pictureList_.at(index), UserFolder());
    const bool staying = !target.isEmpty() && SameFile(target, next);
    // A step back to a picture left earlier reads its coloured copy: that
    // write ends first, and the step stops when the picture came back.
    if (left_ && SameFile(left_->colouredCopy, next) && !SettleLeftOrSay(outcome))
        return outcome;
    if (staying && !SaveHere(outcome))
        return outcome;
    if (leaving)
        leaving();
    pictureIndex_ = index;
    // The step's opening is quiet, as every automatic one is.
    if (staying || target.isEmpty()) {
        if (!OpenList({}, outcome))
            outcome.reason.clear();
        return outcome;
    }
    // When the next picture cannot be opened, the session keeps the one it
    // has and saves it here.
    if (!OpenList([&] { LeavePicture(target, left, outcome); }, outcome)) {
        outcome.reason.clear();
        SaveHere(outcome);
    }
    return outcome;
}

SessionOutcome PictureSession::ReloadUncoloured(ShownPicture shown)
{
    SessionOutcome outcome;
    OpenFile(
        QString(), UndoHistory::kContinued,
        [&] {
            if (shown == ShownPicture::kUnrecorded)
                RecordUndoPicture();
        },
        outcome);
    return outcome;
}

SessionOutcome PictureSession::Save()
{
    SessionOutcome outcome;
    SaveHere(outcome);
    return outcome;
}

bool PictureSession::SaveHere(SessionOutcome& outcome)
{
    // The picture left at a step is on the disk first, or back with the
    // reason; a save of it must not land after this one either.
    QString failure;
    if (!SettleLeft(outcome, &failure)) {
        outcome.Stop(failure);
        return false;
    }
    WaitFor(QString(), outcome);
    Busy(true);
    QString error;
    const bool saved =
        SaveColouredCopy(canvas_.raster(), currentFile_, programFolder_, user_.folder, &error);
    Busy(false);
    if (!saved)
        outcome.Stop(error);
    return saved;
}

SessionOutcome PictureSession::SaveAs(SaveAsKind kind, const QString& path)
{
    SessionOutcome outcome;
    WaitFor(path, outcome);
    Busy(true);
    QString error;
    const SaveAsResult result = SaveAsPicture(canvas_.raster(), kind, path, &error);
    Busy(false);
    if (result != SaveAsResult::Written)
        outcome.Stop(error);
    return outcome;
}

// The opening writes a working copy into the new user's folder; the old
// user's one would stay behind after closing, which deletes only the current
// user's.
SessionOutcome PictureSession::ChangeUser(const User& user)
{
    SessionOutcome outcome;
    const User old = user_;
    user_ = user;
    if (OpenFile(RenamedUserPicturePath(programFolder_, user_.folder, currentFile_),
                 UndoHistory::kFresh, {}, outcome) &&
        kol::UserFolder(programFolder_, old.folder) != UserFolder()) {
        WaitFor(WorkingCopyPath(programFolder_, old.folder), outcome);
        RemoveWorkingCopy(programFolder_, old.folder);
    }
    return outcome;
}

SessionOutcome PictureSession::AddTemplate(const QString& path,
                                           const std::function<void()>& leaving)
{
    SessionOutcome outcome;
    const QString placeLeft = pictureList_.value(pictureIndex_);
    pictureList_ = ScanTemplates(ImgFolder(programFolder_));
    const bool saved = SaveHere(outcome);
    const qsizetype index = pictureList_.indexOf(saved ? FileNameOf(path) : placeLeft);
    if (index >= 0)
        pictureIndex_ = static_cast<int>(index);
    if (!saved)
        return outcome;
    if (leaving)
        leaving();
    OpenFile(path, UndoHistory::kFresh, {}, outcome);
    return outcome;
}

SessionOutcome PictureSession::Close()
{
    SessionOutcome outcome;
    WaitFor(QString(), outcome);
    RemoveWorkingCopy(programFolder_, user_.folder);
    return outcome;
}

} // namespace kol
