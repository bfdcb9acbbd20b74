// The preview of the file dialogs, through the real dialog of "Добавить
// картинку...": a file highlighted with a click in the list is shown small,
// read on a worker thread with little memory, and nothing it names can
// block the dialog.
#include "memory_peak.h"
#include "ui/windows/picture_dialogs.h"
#include "ui/windows/picture_preview.h"
#include "watched_fifo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using kol::PicturePreview;
using kol::test::WatchedFifo;

namespace {

QString PageFixture(const QString& name)
{
    return QStringLiteral(KOL_PAGES_FIXTURES "/") + name;
}

// The list of files the dialog shows: its list or its table, whichever is
// visible.
QAbstractItemView* FileList(QFileDialog& dialog)
{
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
        if (view->isVisible() && qobject_cast<QFileSystemModel*>(view->model()) != nullptr)
            return view;
    return nullptr;
}

// A click on the file's name in the list, given to the dialog's window at
// that point, as a user highlights it; false when the file is not listed.
bool ClickOnFile(QFileDialog& dialog, const QString& path)
{
    QAbstractItemView* list = FileList(dialog);
    if (list == nullptr)
        return false;
    auto* model = qobject_cast<QFileSystemModel*>(list->model());
    // The model reads the folder on a thread of its own.
    QRect place;
    if (!QTest::qWaitFor([&] {
            place = list->visualRect(model->index(path));
            return place.isValid() && list->viewport()->rect().contains(place.center());
        }))
        return false;
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                      list->viewport()->mapTo(&dialog, place.center()));
    return true;
}

// Runs the steps on the dialog once it is shown, then closes it.
void OnceShown(const std::function<void(QFileDialog&)>& steps)
{
    QTimer::singleShot(0, [steps] {
        QFileDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        });
        if (!shown)
            return;
        steps(*dialog);
        dialog->reject();
    });
}

} // namespace

class PictureDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void previewsAreReadReducedAndNothingAFileNamesBlocksTheDialog()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("big.png"));
        QVERIFY(QFile::copy(PageFixture(QStringLiteral("boxes_8192.png")), big));
        const WatchedFifo fifo(dir.filePath(QStringLiteral("fifo")), WatchedFifo::Place::kAtPath);
        QVERIFY(fifo.made());
        const QString drawing = dir.filePath(QStringLiteral("drawing.svg"));
        QFile svg(drawing);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' "
                  "xmlns:xlink='http://www.w3.org/1999/xlink' width='400' height='300'>"
                  "<rect x='10' y='10' width='380' height='280' fill='none' stroke='black'/>"
                  "<image width='100' height='100' xlink:href='" +
                  QFile::encodeName(dir.filePath(QStringLiteral("fifo"))) + "'/></svg>");
        svg.close();

        bool bigClicked = false;
        bool drawingClicked = false;
        QSize bigPreview;
        QSize drawingPreview;
        qint64 peak = -1;
        OnceShown([&](QFileDialog& dialog) {
            auto* preview = dialog.findChild<PicturePreview*>(QStringLiteral("picturePreview"));
            const auto shown = [preview] {
                return QTest::qWaitFor(
                    [preview] {
                        return preview->reading().isEmpty() && !preview->pixmap().isNull();
                    },
                    60000);
            };
            // The drawing names a FIFO: it is shown, and the FIFO never read.
            drawingClicked = ClickOnFile(dialog, drawing);
            if (drawingClicked && shown())
                drawingPreview = preview->pixmap().size();
            // 8192 x 8192 pixels, which decoded whole would be 256 MiB.
            const kol::test::MemoryPeak memory;
            if (!memory.valid())
                return;
            bigClicked = ClickOnFile(dialog, big);
            if (bigClicked && shown()) {
                bigPreview = preview->pixmap().size();
                peak = memory.bytes();
            }
        });
        kol::ShowPageSourceDialog(nullptr, dir.path());

        QVERIFY(drawingClicked);
        QVERIFY(bigClicked);
        QVERIFY(!fifo.opened());
        QCOMPARE(drawingPreview, QSize(196, 147));
        QCOMPARE(bigPreview, QSize(196, 196));
        QVERIFY2(peak >= 0 && peak < qint64{64} * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 MiB").arg(peak / (1024 * 1024))));
    }
};

QTEST_MAIN(PictureDialogsTest)
#include "picture_dialogs_test.moc"
