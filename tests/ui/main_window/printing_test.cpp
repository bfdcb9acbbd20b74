// "Печать...": the picture printed to a PDF file through the real preview
// dialog, and the page read back with pdftoppm.
#include "fixture.h"

#include <QAction>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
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

} // namespace

class MainWindowPrintingTest : public MainWindowTestCase {
    Q_OBJECT

private:
    QTemporaryDir output_;

    // Answers the preview dialog by printing into a PDF file, then reads the
    // page back as pdftoppm renders it at 40 dpi.
    QImage PrintedPage()
    {
        const QString pdf = output_.filePath(QStringLiteral("picture.pdf"));
        QFile::remove(pdf);
        bool previewShown = false;
        program().modalAnswer = [&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            if (preview == nullptr)
                return int(QDialog::Rejected);
            previewShown = true;
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            preview->findChild<QPrintPreviewWidget*>()->print();
            return int(QDialog::Accepted);
        };
        program().Key(Qt::Key_P, Qt::ControlModifier);
        if (!previewShown)
            return {};
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf,
                        output_.filePath(QStringLiteral("page"))});
        pdftoppm.waitForFinished(60000);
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

    void thePencilsOutlineIsNeverPrinted()
    {
        main().TogglePencilMode();
        ChooseItem(main().topBar.eraserWidths, QStringLiteral("7"));
        program().Move(At(kInC), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().pencil().EraserFrameShown());
        const QImage page = PrintedPage();
        const QRect box = InkBox(page);
        for (int dx = -4; dx <= 4; ++dx)
            QVERIFY(
                Near(PrintedPixel(page, box, kInC + QPoint(dx, 0), {90, 60}), qRgb(255, 255, 255)));
        QCOMPARE(main().picture(), ThreeAreas());
    }
};

QTEST_MAIN(MainWindowPrintingTest)
#include "printing_test.moc"
