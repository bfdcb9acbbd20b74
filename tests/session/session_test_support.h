#pragma once

#include "core/colour.h"
#include "session/picture_session.h"

#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
#include <memory>
#include <mutex>

// What the tests of the picture session share: a program folder with three
// templates, a session started on it as at a first start, and a gate that
// holds a write back as a slow disk would.
namespace kol::test {

// Pixels of the template areas.bmp (made by ImageMagick): one inside its
// left area and one inside its middle one.
inline constexpr int kInAX = 15;
inline constexpr int kInBX = 45;
inline constexpr int kInY = 30;
inline constexpr Colour kRed = 0x000000FF;

// A write held back until it is let go, from any thread.
class Gate {
public:
    void Wait();
    void Open();

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool opened_ = false;
};

// A program folder (in `folder`, or a temporary one) whose Img holds the
// templates a.bmp, b.bmp and c.bmp, copies of areas.bmp.
class SessionFolder {
public:
    explicit SessionFolder(const QString& folder = {});
    QString path() const { return path_; }
    // A file of the guest's folder.
    QString GuestFile(const QString& name) const;

private:
    QTemporaryDir temporary_;
    QString path_;
};

// The session of the folder at its first start: a.bmp open, the guest's.
std::unique_ptr<PictureSession> StartedSession(const SessionFolder& folder,
                                               SessionHooks hooks = {});

// A fill of an area of the picture shown with a colour, recorded as a click's.
void FillArea(PictureSession& session, int x, int y, Colour colour);

// The colour of a pixel of a GIF file as Qt's own GIF reader sees it, not our
// codec; kNoColour when the file cannot be read. (A tool run in a process of
// its own would fork a program whose threads ThreadSanitizer follows.)
Colour PixelOfGif(const QString& path, int x, int y);

} // namespace kol::test
