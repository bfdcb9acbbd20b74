#include "ui/windows/picture_preview.h"

#include "pages/file_preview.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace kol {
namespace {

constexpr int kPreviewSide = 200;
// Room for the frame around the picture.
constexpr int kPictureSide = kPreviewSide - 4;

} // namespace

PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("picturePreview"));
    setFixedSize(kPreviewSide, kPreviewSide);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] { ReadingDone(); });
}

void PicturePreview::Show(const QString& path)
{
    wanted_ = path;
    clear();
    if (reading_.isEmpty())
        StartReading();
}

void PicturePreview::StartReading()
{
    // A folder or a name that has gone shows nothing, without a thread.
    if (wanted_.isEmpty() || !QFileInfo(wanted_).isFile())
        return;
    reading_ = wanted_;
    // The worker holds the path and the size only: the dialog may close
    // before it is done, and its result is then dropped.
    watcher_.setFuture(QtConcurrent::run(PreviewOfFile, reading_, kPictureSide));
}

void PicturePreview::ReadingDone()
{
    const QImage preview = watcher_.result();
    const QString read = std::exchange(reading_, QString());
    if (read != wanted_) {
        StartReading();
        return;
    }
    if (!preview.isNull())
        setPixmap(QPixmap::fromImage(preview));
}

} // namespace kol
