// "Печать...": the picture printed to a PDF file through the real preview
// dialog, and the page read back with pdftoppm and pdfimages (poppler).
#include "files/raster_image.h"
#include "fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace kol;
using namespace kol::test;

namespace {

// The part of the page that is not white: the printed picture.
QRect InkBox(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The page's colour, as Qt's PDF writer and pdftoppm pass it on: within a few
// steps of each channel.
bool Near(QRgb printed, QRgb expected)
{
    return qAbs(qRed(printed) - qRed(expected)) <= 6 &&
           qAbs(qGreen(printed) - qGreen(expected)) <= 6 &&
           qAbs(qBlue(printed) - qBlue(expected)) <= 6;
}

// Runs a poppler tool and gives what it printed; empty when it failed.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The encodings of the images in a PDF as `pdfimages -list` names them
// ("image" for a Flate-coded one, "jpeg" for DCT), one per image.
QStringList ImageEncodings(const QString& pdf)
{
    QStringList encodings;
    const QStringList lines = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two lines of heading, then one line per image; the encoding is the
    // ninth column.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() > 8)
            encodings << columns[8];
    }
    return encodings;
}

} // namespace

class MainWindowPrintingTest : public MainWindowTestCase {
    Q_OBJECT

private:
    QTemporaryDir output_;

    QString PdfPath() const { return output_.filePath(QStringLiteral("picture.pdf")); }

    // Answers the preview dialog by printing into a PDF file; false when no
    // preview was shown.
    bool PrintToPdf()
    {
        QFile::remove(PdfPath());
        bool previewShown = false;
        program().modalAnswer = [&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            if (preview == nullptr)
                return int(QDialog::Rejected);
            previewShown = true;
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(PdfPath());
            preview->findChild<QPrintPreviewWidget*>()->print();
            return int(QDialog::Accepted);
        };
        program().Key(Qt::Key_P, Qt::ControlModifier);
        return previewShown && QFileInfo(PdfPath()).size() > 0;
    }

    // The printed page as pdftoppm renders it at `dpi`.
    QImage PrintedPage(int dpi = 40)
    {
        if (!PrintToPdf())
            return {};
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                             PdfPath(), output_.filePath(QStringLiteral("page"))});
        return QImage(output_.filePath(QStringLiteral("page.png")))
            .convertToFormat(QImage::Format_RGB32);
    }

    static QRgb PrintedPixel(const QImage& page, const QRect& box, QPoint pixel, QSize picture)
    {
        return page.pixel(box.left() + (pixel.x() + 0.5) * box.width() / picture.width(),
                          box.top() + (pixel.y() + 0.5) * box.height() / picture.height());
    }

private slots:
    void init()
    {
        NewFolder({Fixture::kAreas});
        Start();
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }

    void cleanup() { Stop(); }

    void theColouredPictureFillsTheWidthOfALandscapePage()
    {
        FillWith(0, kInA);
        const QImage page = PrintedPage();
        QVERIFY(!page.isNull());
        // 90 x 60: wider than high, so the page lies on its side.
        QVERIFY(page.width() > page.height());
        const QRect box = InkBox(page);
        // The picture's proportions, in the middle of the page, as wide as
        // the printable area (margins of at most 1 inch at 40 dpi).
        QVERIFY(qAbs(box.width() * 60.0 / box.height() - 90.0) < 2.5);
        QVERIFY(qAbs(box.left() - (page.width() - 1 - box.right())) <= 2);
        QVERIFY(qAbs(box.top() - (page.height() - 1 - box.bottom())) <= 2);
        QVERIFY(box.left() <= 40);
        // Its colours, and white paper all around: none of the window's bars,
        // background or frame.
        const QSize picture(90, 60);
        QVERIFY(Near(PrintedPixel(page, box, kInA, picture), qRgb(255, 0, 0)));
        QVERIFY(Near(PrintedPixel(page, box, kInC, picture), qRgb(255, 255, 255)));
        QVERIFY(Near(PrintedPixel(page, box, {0, 30}, picture), qRgb(0, 0, 0)));
        QCOMPARE(page.pixel(page.width() / 2, box.top() / 2), qRgb(255, 255, 255));
        QCOMPARE(page.pixel(box.left() / 2, page.height() / 2), qRgb(255, 255, 255));
    }

    void aTallPictureIsPrintedUpright()
    {
        Raster tall(40, 80, kWhite);
        for (int x = 0; x < 40; ++x) {
            tall.setPixel(x, 0, kOutlineBlack);
            tall.setPixel(x, 79, kOutlineBlack);
        }
        for (int y = 0; y < 80; ++y) {
            tall.setPixel(0, y, kOutlineBlack);
            tall.setPixel(39, y, kOutlineBlack);
        }
        folder().AddBmp(QStringLiteral("tall.bmp"), tall);
        QVERIFY(main().OpenPicture(folder().file(QStringLiteral("tall.bmp"))));
        FillWith(0, {20, 40});
        const QImage page = PrintedPage();
        QVERIFY(page.height() > page.width());
        const QRect box = InkBox(page);
        QVERIFY(qAbs(box.height() * 40.0 / box.width() - 80.0) < 3);
        QVERIFY(Near(PrintedPixel(page, box, {20, 40}, {40, 80}), qRgb(255, 0, 0)));
    }

    // A coloured page in many colours: the picture stored in the PDF is the
    // raster itself, pixel for pixel, Flate-coded (a JPEG would shift the
    // colours and ring along the outlines), and the page pdftoppm draws
    // shows the exact colour at the middle of every picture pixel.
    void everyPixelIsPrintedInItsExactColour()
    {
        FillWith(0, kInA);
        FillWith(7, kInB);
        FillWith(13, kInC);
        const Raster picture = main().session().picture();
        QVERIFY(PrintToPdf());
        QCOMPARE(ImageEncodings(PdfPath()), QStringList{QStringLiteral("image")});

        const QString extracted = output_.filePath(QStringLiteral("extracted"));
        Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), PdfPath(), extracted});
        const QImage stored =
            QImage(extracted + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(stored.size(), QSize(picture.width(), picture.height()));
        QCOMPARE(stored, RasterView(picture));

        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                             PdfPath(), output_.filePath(QStringLiteral("page"))});
        const QImage page = QImage(output_.filePath(QStringLiteral("page.png")))
                                .convertToFormat(QImage::Format_RGB32);
        const QRect box = InkBox(page);
        const QSize size(picture.width(), picture.height());
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                wrong += PrintedPixel(page, box, {x, y}, size) !=
                         (RasterView(picture).pixel(x, y) | 0xFF000000u);
        QCOMPARE(wrong, 0);
    }

    // The preview opens at most of the screen, and a print dialog opened
    // from it proposes the file in the user's pictures folder, not in the
    // program's own folder inside the home folder.
    void thePreviewIsLargeAndThePrintedFileGoesToThePictures()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
        const QString ownFolder = home.filePath(QStringLiteral(".local/share/kolorashka"));
        QVERIFY(QDir().mkpath(ownFolder));
        QDir::setCurrent(ownFolder);
        QSize previewSize;
        QString proposed;
        program().modalAnswer = [&](QDialog& dialog) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
                previewSize = preview->size();
                QPrintDialog print(preview->printer(), preview);
                if (auto* file = print.findChild<QLineEdit*>(QStringLiteral("filename")))
                    proposed = file->text();
            }
            return int(QDialog::Rejected);
        };
        program().Key(Qt::Key_P, Qt::ControlModifier);
        const QString currentAfterwards = QDir::currentPath();
        QDir::setCurrent(folder().path());
        qputenv("HOME", oldHome);

        const QSize screen = main().screen()->availableGeometry().size();
        QVERIFY2(previewSize.width() >= screen.width() * 7 / 10 &&
                     previewSize.height() >= screen.height() * 8 / 10,
                 qPrintable(
                     QStringLiteral("%1 x %2").arg(previewSize.width()).arg(previewSize.height())));
        QVERIFY2(proposed.startsWith(home.filePath(QStringLiteral("Pictures"))),
                 qPrintable(proposed));
        // The program's own folder is its current folder again.
        QCOMPARE(currentAfterwards, ownFolder);
    }

    void thePencilsOutlineIsNeverPrinted()
    {
        main().modes().TogglePencilMode();
        ChooseItem(main().regions().topBar.eraserWidths, QStringLiteral("7"));
        program().Move(At(kInC), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().gestures().pencil().EraserFrameShown());
        const QImage page = PrintedPage();
        const QRect box = InkBox(page);
        for (int dx = -4; dx <= 4; ++dx)
            QVERIFY(
                Near(PrintedPixel(page, box, kInC + QPoint(dx, 0), {90, 60}), qRgb(255, 255, 255)));
        QCOMPARE(main().session().picture(), ThreeAreas());
    }
};

QTEST_MAIN(MainWindowPrintingTest)
#include "printing_test.moc"
