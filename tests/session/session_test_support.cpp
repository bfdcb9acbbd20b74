/*
 * Builds the program folder, starts the session and does the fills that the session tests share. A
 * SessionFolder must exist first, since StartedSession opens the first template in it. FillArea
 * then colours through the session's canvas, and PixelOfGif reads the saved result back from disk.
 */
#include "session_test_support.h"

#include "file_test_support.h"
#include "files/program_folders.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace kol::test {

void Gate::Wait()
{
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping, so a Wait that comes after Open returns at once.
    open_.wait(lock, [this] { return opened_; });
}

void Gate::Open()
{
    {
        const std::lock_guard lock(mutex_);
        opened_ = true;
    }
    open_.notify_all();
}

// temporary_ is declared before path_, so its path is ready when path_ is set.
SessionFolder::SessionFolder(const QString& folder)
    : path_(folder.isEmpty() ? temporary_.path() : folder)
{
    QDir(path_).mkpath(QStringLiteral("Img"));
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        EXPECT_TRUE(QFile::copy(FixturePath(QStringLiteral("areas.bmp")),
                                JoinPath(ImgFolder(path_), QString::fromLatin1(name))));
}

QString SessionFolder::GuestFile(const QString& name) const
{
    return JoinPath(UserFolder(path_, GuestUser().folder), name);
}

std::unique_ptr<PictureSession> StartedSession(const SessionFolder& folder, SessionHooks hooks)
{
    auto session = std::make_unique<PictureSession>(folder.path(), std::move(hooks));
    const SessionOutcome started = session->OpenAtFirstStart();
    EXPECT_EQ(started.picture, PictureChange::kOpened);
    EXPECT_TRUE(started.failures.isEmpty());
    return session;
}

void FillArea(PictureSession& session, int x, int y, Colour colour)
{
    Canvas& canvas = session.canvas();
    canvas.setBrushColour(colour);
    canvas.FloodFill(x, y);
    session.RecordUndoPicture();
}

Colour PixelOfGif(const QString& path, int x, int y)
{
    const QImage image(path, "GIF");
    // An unreadable file and a point outside the picture both give kNoColour.
    if (image.isNull() || !image.valid(x, y))
        return kNoColour;
    const QRgb pixel = image.pixel(x, y);
    return MakeColour(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace kol::test
