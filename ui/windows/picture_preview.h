#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QLabel>
#include <QString>

namespace kol {

// The picture chosen in a file dialog, small, in a square beside the list.
// It is made on a worker thread: the dialog goes on answering while a big
// picture is read, and nothing a file names can block it. One file is read
// at a time; a file chosen meanwhile is read next and those passed over
// never are, so quick steps through a folder cost no more than the last one.
class PicturePreview : public QLabel {
public:
    explicit PicturePreview(QWidget* parent);

    void Show(const QString& path);

    // The file whose preview is being made; "" when none is.
    const QString& reading() const { return reading_; }

private:
    void StartReading();
    void ReadingDone();

    QString wanted_;
    QString reading_;
    QFutureWatcher<QImage> watcher_;
};

} // namespace kol
