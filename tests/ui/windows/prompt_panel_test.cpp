/*
 * Checks the panel that shows a sample picture over its parent window: how its size follows from
 * the sample, what it does with missing or unreadable files, and how it is enlarged, dragged and
 * repositioned. Every test function and every data row gets a new window with a new panel, while
 * the temporary directory with the sample files is shared by the whole run, so file names must not
 * clash between tests. Most expected numbers come from one rule: the panel is the drawn area plus
 * a 6 pixel border on each side, at most 450 x 425. Clicks and drags go through the parent window,
 * so the panel has to be shown before them.
 */
#include "ui/windows/prompt_panel.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using kol::PromptPanel;
using kol::PromptPanelSize;
using kol::PromptSizeMode;

// Test data columns keep their values in a QVariant, which needs the enum as a metatype. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(PromptSizeMode)

namespace {

const QString kNoSample = QStringLiteral("нет файла подсказки");

// Writes a picture of one even colour and returns its path; a file of the same name is replaced.
// BMP keeps the colour exactly and scaling an even area does not change it, so a test can compare
// pixels for equality.
QString WriteSample(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 160, 90));
    const QString path = dir.filePath(name);
    image.save(path, "BMP");
    return path;
}

// The content starts with the BMP signature "BM" but has no valid header after it, so the file
// exists and can be opened yet does not decode. Truncating lets a test spoil a sample that was
// loaded before.
void WriteGarbage(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("BM this is not a picture at all");
}

} // namespace

class PromptPanelTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QWidget* window_ = nullptr;
    // A child of window_, which owns and deletes it; the pointer is valid from init() until
    // cleanup().
    PromptPanel* panel_ = nullptr;
    QToolButton* button(const char* name) { return panel_->findChild<QToolButton*>(name); }
    // A click on one of the panel's buttons, given to the window at the
    // button's middle so that Qt hands it to the widget under the cursor.
    void Click(const char* name)
    {
        QToolButton* target = button(name);
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                          target->mapTo(window_, target->rect().center()));
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    // Runs before every test function and every data row, so neither the size mode nor the
    // position carries over from an earlier one.
    void init()
    {
        window_ = new QWidget;
        window_->resize(800, 600);
        panel_ = new PromptPanel(window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup()
    {
        delete window_;
        window_ = nullptr;
    }

    void designState()
    {
        QCOMPARE(panel_->geometry(), QRect(56, 106, 232, 276));
        // A child created before its window is shown would appear together with it, so this holds
        // because the panel is explicitly hidden from the start.
        QVERIFY(!panel_->isVisibleTo(window_));
        QCOMPARE(panel_->sizeMode(), PromptSizeMode::Normal);
        // The panel itself is hidden here, so isVisible() would be false for both buttons;
        // isVisibleTo() tells which one will appear with the panel.
        QVERIFY(button("enlargeButton")->isVisibleTo(panel_));
        QVERIFY(!button("reduceButton")->isVisibleTo(panel_));
        QCOMPARE(button("closeButton")->geometry(), QRect(207, 7, 17, 18));
        QCOMPARE(panel_->toolTip(), QStringLiteral("Подсказка по раскраске (можно перетаскивать)"));
    }

    // A sample with both sides up to 200 is small: drawn as it is in normal mode and doubled when
    // enlarged. A larger one is halved in normal mode and drawn as it is when enlarged. Then 12 is
    // added to each side: 300 x 240 gives 150 x 120, so 162 x 132. If either side of the drawn
    // area exceeds 438 x 413, the panel takes the full 450 x 425.
    void sizeTable_data()
    {
        QTest::addColumn<QSize>("sample");
        QTest::addColumn<PromptSizeMode>("mode");
        QTest::addColumn<QSize>("panel");
        const auto normal = PromptSizeMode::Normal;
        const auto enlarged = PromptSizeMode::Enlarged;
        QTest::newRow("300x240 normal") << QSize(300, 240) << normal << QSize(162, 132);
        QTest::newRow("300x240 enlarged") << QSize(300, 240) << enlarged << QSize(312, 252);
        QTest::newRow("150x100 normal") << QSize(150, 100) << normal << QSize(162, 112);
        QTest::newRow("150x100 enlarged") << QSize(150, 100) << enlarged << QSize(312, 212);
        QTest::newRow("1000x800 normal") << QSize(1000, 800) << normal << QSize(450, 425);
        QTest::newRow("1000x800 enlarged") << QSize(1000, 800) << enlarged << QSize(450, 425);
        QTest::newRow("200x200 is small") << QSize(200, 200) << enlarged << QSize(412, 412);
        // One side over 200 is enough to make the sample large, so even the height of 10 is
        // halved: 100 x 5 plus 12 gives 112 x 17.
        QTest::newRow("201 wide is large") << QSize(201, 10) << normal << QSize(112, 17);
        QTest::newRow("odd sides truncate") << QSize(301, 203) << normal << QSize(162, 113);
        // Halving gives 450 x 50. The width alone is over 438, yet the height also goes to its
        // limit of 425.
        QTest::newRow("only too wide caps both") << QSize(900, 100) << normal << QSize(450, 425);
        QTest::newRow("only too tall caps both") << QSize(100, 414) << enlarged << QSize(450, 425);
        QTest::newRow("just fits") << QSize(438, 413) << enlarged << QSize(450, 425);
    }
    void sizeTable()
    {
        QFETCH(QSize, sample);
        QFETCH(PromptSizeMode, mode);
        QTEST(PromptPanelSize(sample, mode), "panel");
    }

    void loadsAndSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("panel");
        const QString rle8 = QFINDTESTDATA("fixtures/prompt_300x240_rle8.bmp");
        const QString rgb24 = QFINDTESTDATA("fixtures/prompt_150x100_24bit.bmp");
        const QString big = WriteSample(dir_, "big.bmp", QSize(1000, 800));
        QTest::newRow("ImageMagick RLE8 300x240")
            << rle8 << false << QSize(300, 240) << QSize(162, 132);
        QTest::newRow("ImageMagick RLE8 enlarged")
            << rle8 << true << QSize(300, 240) << QSize(312, 252);
        QTest::newRow("ImageMagick 24-bit 150x100")
            << rgb24 << false << QSize(150, 100) << QSize(162, 112);
        QTest::newRow("ImageMagick 24-bit enlarged")
            << rgb24 << true << QSize(150, 100) << QSize(312, 212);
        QTest::newRow("1000x800 capped") << big << false << QSize(1000, 800) << QSize(450, 425);
    }
    void loadsAndSizes()
    {
        QFETCH(QString, path);
        QFETCH(bool, enlarged);
        QFETCH(QSize, picture);
        QFETCH(QSize, panel);
        // The mode is set before there is a picture, so the load itself must apply it.
        if (enlarged)
            panel_->Enlarge();
        const kol::PromptLoadResult result = panel_->LoadPromptPicture(path);
        QVERIFY2(result.ok, qPrintable(result.message));
        // picture() keeps the file's own size; the size mode and the cap affect the panel alone.
        QCOMPARE(panel_->picture().size(), picture);
        QCOMPARE(panel_->size(), panel);
        QCOMPARE(panel_->pos(), QPoint(56, 106));
        QCOMPARE(panel_->caption(), QString());
        QVERIFY(panel_->pictureShown());
        QCOMPARE(panel_->findChild<QWidget*>("promptImage")->geometry(),
                 QRect(6, 6, panel.width() - 12, panel.height() - 12));
        // The close button keeps its distance from the right edge: 232 - 25 is the 207 of the
        // initial state.
        QCOMPARE(button("closeButton")->x(), panel.width() - 25);
    }

    void pictureDrawnFromTheTopLeft()
    {
        // 1000 x 800 in the 438 x 413 inner area: 438 x 350, the rest left empty below.
        const QString path = WriteSample(dir_, "drawn.bmp", QSize(1000, 800));
        QVERIFY(panel_->LoadPromptPicture(path).ok);
        panel_->show();
        const QImage shot = panel_->grab().toImage();
        // The 6 is the border. Row 340 lies inside the 350 drawn rows and row 360 below them, so a
        // picture that was centred or stretched would fail one of the two checks.
        QCOMPARE(shot.pixelColor(6 + 100, 6 + 340), QColor(30, 160, 90));
        QVERIFY(shot.pixelColor(6 + 100, 6 + 360) != QColor(30, 160, 90));
    }

    void missingSampleShowsTheCaption()
    {
        const QString good = WriteSample(dir_, "good.bmp", QSize(150, 100));
        QVERIFY(panel_->LoadPromptPicture(good).ok);
        // A path with no file, an empty path and a directory all count as "no sample". That is a
        // successful load which shows the caption and leaves the panel at its last size.
        for (const QString& missing : {dir_.filePath("missing.bmp"), QString(), dir_.path()}) {
            const kol::PromptLoadResult result = panel_->LoadPromptPicture(missing);
            QVERIFY(result.ok);
            QCOMPARE(panel_->caption(), kNoSample);
            QVERIFY(!panel_->pictureShown());
            QCOMPARE(panel_->size(), QSize(162, 112));
        }
        QVERIFY(panel_->LoadPromptPicture(good).ok);
        QCOMPARE(panel_->caption(), QString());
        QVERIFY(panel_->pictureShown());
    }

    void unreadableSampleKeepsThePreviousPicture()
    {
        const QString good = WriteSample(dir_, "previous.bmp", QSize(150, 100));
        QVERIFY(panel_->LoadPromptPicture(good).ok);
        // The missing file hides the picture first. The failed load after it must bring the same
        // picture back, so the panel has to keep the picture while the caption is shown.
        QVERIFY(panel_->LoadPromptPicture(dir_.filePath("none.bmp")).ok);
        const QString bad = dir_.filePath("bad.bmp");
        WriteGarbage(bad);
        const kol::PromptLoadResult result = panel_->LoadPromptPicture(bad);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains(QStringLiteral("bad.bmp")), qPrintable(result.message));
        QCOMPARE(panel_->caption(), QString());
        QVERIFY(panel_->pictureShown());
        QCOMPARE(panel_->picture().size(), QSize(150, 100));
        QCOMPARE(panel_->size(), QSize(162, 112));
    }

    void plusAndMinusSwitchTheSizeMode()
    {
        const QString sample = dir_.filePath("switch.bmp");
        QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/prompt_300x240_rle8.bmp"), sample));
        panel_->show();
        QVERIFY(panel_->LoadPromptPicture(sample).ok);
        // The spy starts after the first load, so it counts the failures caused by the button
        // clicks.
        QSignalSpy failures(panel_, &PromptPanel::loadFailed);

        Click("enlargeButton");
        QCOMPARE(panel_->sizeMode(), PromptSizeMode::Enlarged);
        QVERIFY(button("reduceButton")->isVisible());
        QVERIFY(!button("enlargeButton")->isVisible());
        QCOMPARE(panel_->size(), QSize(312, 252));

        // Another sample loaded while enlarged comes at the enlarged size.
        const QString small = WriteSample(dir_, "small.bmp", QSize(150, 100));
        QVERIFY(panel_->LoadPromptPicture(small).ok);
        QCOMPARE(panel_->size(), QSize(312, 212));

        Click("reduceButton");
        QCOMPARE(panel_->sizeMode(), PromptSizeMode::Normal);
        QVERIFY(button("enlargeButton")->isVisible());
        QCOMPARE(panel_->size(), QSize(162, 112));
        QCOMPARE(panel_->pos(), QPoint(56, 106));
        QCOMPARE(failures.size(), 0);

        // Switching the mode reads the file again, so spoiling the current sample makes the next
        // click fail. The mode still changes, but the size stays 162 x 112 instead of becoming 312
        // x 212.
        WriteGarbage(small);
        Click("enlargeButton");
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures[0][0].toString().contains(QStringLiteral("small.bmp")));
        QCOMPARE(panel_->sizeMode(), PromptSizeMode::Enlarged);
        QCOMPARE(panel_->size(), QSize(162, 112));
    }

    void closeButtonAsksToHide()
    {
        panel_->show();
        QSignalSpy close(panel_, &PromptPanel::closeRequested);
        // The drag is switched on by hand to show that the close button ends it as well as sending
        // its signal.
        panel_->setPromptDragging(true);
        Click("closeButton");
        QCOMPARE(close.size(), 1);
        QVERIFY(!panel_->PromptDragging());
    }

    void dragging_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void dragging()
    {
        QFETCH(Qt::MouseButton, button);
        // The press lands on the sample picture, which hands it to the panel.
        QVERIFY(panel_->LoadPromptPicture(QFINDTESTDATA("fixtures/prompt_300x240_rle8.bmp")).ok);
        panel_->setPromptPosition(QPoint(50, 60));
        panel_->show();
        QSignalSpy overPrompt(panel_, &PromptPanel::mouseMovedOverPrompt);
        QWindow* window = window_->windowHandle();

        // The panel is 162 x 132 at (50, 60), so this point lies within it, 30 and 40 pixels from
        // its corner and clear of the border.
        QTest::mousePress(window, button, {}, QPoint(80, 100));
        QVERIFY(panel_->PromptDragging());
        QCOMPARE(panel_->cursor().shape(), Qt::SizeAllCursor);
        // The first move after the press only records where the cursor is.
        const int beforeMove = overPrompt.size();
        QTest::mouseMove(window, QPoint(90, 115));
        QCOMPARE(overPrompt.size(), beforeMove + 1);
        QCOMPARE(panel_->pos(), QPoint(50, 60));
        // The step from the recorded point (90, 115) is (10, 5), which takes the panel from (50,
        // 60) to (60, 65).
        QTest::mouseMove(window, QPoint(100, 120));
        QCOMPARE(panel_->pos(), QPoint(60, 65));
        // The step is (600, 470), giving (660, 535). The panel then reaches past the 800 x 600
        // window, so a drag is not held back at its edges.
        QTest::mouseMove(window, QPoint(700, 590));
        QCOMPARE(panel_->pos(), QPoint(660, 535));
        QCOMPARE(QPoint(panel_->PromptLeft(), panel_->PromptTop()), QPoint(660, 535));
        QTest::mouseRelease(window, button, {}, QPoint(700, 590));
        QVERIFY(!panel_->PromptDragging());
        QCOMPARE(panel_->cursor().shape(), Qt::ArrowCursor);

        // Without a button the panel stays, but every move over it is reported.
        const int reported = overPrompt.size();
        QTest::mouseMove(window, QPoint(690, 580));
        QCOMPARE(panel_->pos(), QPoint(660, 535));
        QCOMPARE(overPrompt.size(), reported + 1);

        // A press and release without a move leaves it in place too.
        QTest::mousePress(window, button, {}, QPoint(690, 580));
        QTest::mouseRelease(window, button, {}, QPoint(690, 580));
        QTest::mousePress(window, button, {}, QPoint(690, 580));
        // This single move just records the cursor again. Had the point (700, 590) from the
        // earlier drag been kept, the panel would jump by (-20, -20).
        QTest::mouseMove(window, QPoint(680, 570));
        QTest::mouseRelease(window, button, {}, QPoint(680, 570));
        QCOMPARE(panel_->pos(), QPoint(660, 535));
    }

    void positionIsRemembered()
    {
        panel_->setPromptPosition(QPoint(15, 41));
        // A plain move() does not touch the remembered position; setPromptPosition() and dragging
        // do.
        panel_->move(300, 200);
        QCOMPARE(QPoint(panel_->PromptLeft(), panel_->PromptTop()), QPoint(15, 41));
        panel_->RestorePromptPosition();
        QCOMPARE(panel_->pos(), QPoint(15, 41));
    }

    void keepsItsRelativePlaceWhenTheWindowResizes()
    {
        window_->resize(400, 300);
        QTRY_COMPARE(window_->size(), QSize(400, 300));
        // Set once the window really is 400 x 300, because the relative place is measured against
        // that size.
        panel_->setPromptPosition(QPoint(100, 100));
        panel_->show();
        window_->resize(800, 600);
        // The panel's centre keeps its share of the window. With the initial size of 232 x 276 the
        // centre is at (216, 238); doubling the window puts it at (432, 476), and taking off half
        // the panel gives (316, 338).
        QTRY_COMPARE(panel_->pos(), QPoint(316, 338));
        // Many uneven sizes in a row would let rounding errors add up if each place were derived
        // from the last one. Back at 400 x 300 the panel must stand at exactly (100, 100).
        for (int w = 401; w < 800; w += 7)
            window_->resize(w, 300 + w % 5);
        window_->resize(400, 300);
        QTRY_COMPARE(panel_->pos(), QPoint(100, 100));
        QCOMPARE(QPoint(panel_->PromptLeft(), panel_->PromptTop()), QPoint(100, 100));

        panel_->hide();
        window_->resize(600, 500);
        QTRY_COMPARE(window_->size(), QSize(600, 500));
        // A hidden panel does not follow the window; had it done so, its x would now be 324 - 116
        // = 208.
        QCOMPARE(panel_->pos(), QPoint(100, 100));
    }
};

QTEST_MAIN(PromptPanelTest)
#include "prompt_panel_test.moc"
