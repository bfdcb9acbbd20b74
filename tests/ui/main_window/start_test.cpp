// Start-up and closing: the settings read at the first activation and at the
// first tick of the settle timer, the closing write, the one-time first activation.
#include "files/gif_codec.h"
#include "fixture.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_panel.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

namespace {

// The keys of an INI text in the order of their lines.
QStringList KeysInOrder(const QString& text)
{
    // A header such as [MODE] gives no key, since the class before "=" excludes the bracket, and
    // neither does a line without "=". The anchor at the line start takes at most one key a line:
    // "File=a=b" gives File once.
    QStringList keys;
    static const QRegularExpression line(QStringLiteral("^([^=\\[\\r\\n]+)="),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();)
        keys.append(it.next().captured(1));
    return keys;
}

// The value in the first line that starts with the key and "=", whatever section it stands in. A
// missing key gives an empty text, just as a key with nothing after "=" does, so comparing with an
// empty text would not tell the two apart. The key goes into the pattern unescaped and must hold
// no regular expression signs.
QString ValueOf(const QString& text, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^") + key + QStringLiteral("=([^\\r\\n]*)"),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1);
}

} // namespace

// Each test prepares the folder, calls Start(), looks at the window and, where the closing write
// matters, closes the program and reads sys.ini again. A settings file must be in place before
// Start(), which brings the program through its reading.
class MainWindowStartTest : public MainWindowTestCase {
    Q_OBJECT

private:
    // The settings file in Windows-1251, read and written by iconv.
    QString WrittenSettings()
    {
        const QByteArray file = folder().Read(QStringLiteral("Img/sys.ini"));
        return QString::fromUtf8(Iconv(file, QStringLiteral("CP1251"), QStringLiteral("UTF-8")));
    }
    void WriteSettings(const QString& text)
    {
        // The text may hold only characters that Windows-1251 has; the Russian names used here do.
        folder().AddText(QStringLiteral("Img/sys.ini"),
                         Iconv(text.toUtf8(), QStringLiteral("UTF-8"), QStringLiteral("CP1251")));
    }

private slots:
    // Qt Test runs this before each test and before each row of a test with data, so no settings
    // or coloured copies pass from one to the next. The tests tell the two pictures apart by
    // width: areas is 90 pixels wide and stands at position 0, ring is 60 and stands at 1.
    void init() { NewFolder({Fixture::kAreas, Fixture::kRing}); }

    // Runs after a failed check too, so Stop() meets both a program still open and one the test
    // has closed already.
    void cleanup() { Stop(); }

    void aFirstStartUsesTheDesignAndClosingWritesEveryKeyInOrder()
    {
        Start();
        QCOMPARE(main().session().user().shownName, kGuest);
        QVERIFY(main().regions().menus.colourHint->isChecked());
        QVERIFY(main().regions().overPicture.prompt->isHidden());
        QVERIFY(!main().modes().fullScreen());
        QVERIFY(!main().modes().menuLocked());
        QCOMPARE(main().regions().timers.settle->interval(), 300);
        QVERIFY(program().Close());

        const QString written = WrittenSettings();
        // The full list has 24 keys: 2 for the file, 12 for the colours and 10 after them. All six
        // colours come before the first hint: C1 to C6, then C1_hint to C6_hint.
        QStringList expected = {QStringLiteral("File"), QStringLiteral("Nfile")};
        for (const char* format : {"C%1", "C%1_hint"})
            for (int i = 1; i <= 6; ++i)
                expected.append(QString::fromLatin1(format).arg(i));
        expected << QStringLiteral("State") << QStringLiteral("Name")
                 << QStringLiteral("FullScreen") << QStringLiteral("PanelPromptVisible")
                 << QStringLiteral("PanelPromptLeft") << QStringLiteral("PanelPromptTop")
                 << QStringLiteral("PencilWidth") << QStringLiteral("RubberWidth")
                 << QStringLiteral("NColorFill") << QStringLiteral("MenuHide");
        QCOMPARE(KeysInOrder(written), expected);
        QCOMPARE(ValueOf(written, QStringLiteral("Name")), kGuest);
        QCOMPARE(ValueOf(written, QStringLiteral("File")),
                 folder().file(kGuest + QStringLiteral("/areas.gif")));
        QCOMPARE(ValueOf(written, QStringLiteral("PanelPromptLeft")), QStringLiteral("0"));
        QVERIFY(!folder().Exists(kGuest + QStringLiteral("/TempFile.bmp")));
        // Nothing was painted in this run, yet closing leaves the guest's copy of the picture on
        // the disk.
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
    }

    void aSettingsFileOfAnotherToolIsAppliedAtTheRightMoments()
    {
        folder().AddFixture(QStringLiteral("sys.ini"), QStringLiteral("Img/sys.ini"));
        Start();
        QCOMPARE(main().regions().bars.palette->circleColour(0), kRed);
        QCOMPARE(main().regions().bars.palette->circleHint(0), QStringLiteral("255,0,0  FF0000"));
        QCOMPARE(main().regions().bars.palette->circleColour(1), Colour(0x0000FF00));
        QCOMPARE(main().regions().bars.palette->circleColour(2), kWhite);
        // The file does not hold the width the list shows: this 17 is written back as 12 at
        // closing, and the test with RubberWidth=12 finds 17 in the eraser's list.
        QCOMPARE(main().regions().topBar.pencilWidths->currentText(), QStringLiteral("17"));
        QCOMPARE(main().regions().topBar.eraserWidths->currentText(), QStringLiteral("3"));
        QVERIFY(!main().regions().menus.colourHint->isChecked());
        QCOMPARE(main().session().user().shownName, QStringLiteral("Маша"));
        QCOMPARE(main().session().pictureIndex(), 1);
        QCOMPARE(main().session().currentFile(), folder().file(QStringLiteral("Маша/ring.gif")));
        QVERIFY(!main().regions().overPicture.prompt->isHidden());
        QVERIFY(main().regions().menus.prompt->isChecked());
        // The panel is visible right after the start, but its place is compared only once the
        // promptHold timer has stopped.
        QVERIFY(WaitFor([&] { return !main().regions().timers.promptHold->isActive(); }));
        QCOMPARE(main().regions().overPicture.prompt->pos(), QPoint(300, 200));
        QVERIFY(main().modes().fullScreen());
        QVERIFY(main().windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(main().modes().menuLocked());
        QVERIFY(!main().regions().menus.fileMenu->menuAction()->isEnabled());
        QVERIFY(program().errors.isEmpty());

        // The menu was locked by the start, so the MenuHide=0 found below shows that closing
        // writes the state of that moment and not the value it once read.
        main().modes().SetMenuLocked(false);
        QVERIFY(program().Close());
        const QString written = WrittenSettings();
        QCOMPARE(ValueOf(written, QStringLiteral("PencilWidth")), QStringLiteral("12"));
        QCOMPARE(ValueOf(written, QStringLiteral("Name")), QStringLiteral("Маша"));
        QCOMPARE(ValueOf(written, QStringLiteral("FullScreen")), QStringLiteral("1"));
        QCOMPARE(ValueOf(written, QStringLiteral("MenuHide")), QStringLiteral("0"));
        QCOMPARE(ValueOf(written, QStringLiteral("PanelPromptLeft")), QStringLiteral("300"));
        // Closing in full screen stores 2; closing minimized stores 1, as a later test checks.
        QCOMPARE(ValueOf(written, QStringLiteral("State")), QStringLiteral("2"));
    }

    // Qt Test takes the rows for a test from the slot with the same name and "_data" at its end.
    // At these values a plain int sum overflows: 2147483647 plus the width of the panel no longer
    // fits.
    void storedPromptPlacesAtTheEndsOfIntComeOntoTheScreen_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("right, above")
            << QStringLiteral("2147483647") << QStringLiteral("-2147483648");
        QTest::newRow("left, below")
            << QStringLiteral("-2147483648") << QStringLiteral("2147483647");
        QTest::newRow("far right, far below")
            << QStringLiteral("2147483647") << QStringLiteral("2147483647");
    }

    // A hand-edited place far outside any screen: the panel is shown on the
    // screen, and the place written at closing is that one.
    void storedPromptPlacesAtTheEndsOfIntComeOntoTheScreen()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        // PanelPromptVisible=1 is needed, because without settings the panel stays hidden and
        // there would be no place to check.
        WriteSettings(QStringLiteral("[WINDOW]\r\nPanelPromptVisible=1\r\nPanelPromptLeft=") +
                      left + QStringLiteral("\r\nPanelPromptTop=") + top + QStringLiteral("\r\n"));
        Start();
        QVERIFY(WaitFor([&] { return !main().regions().timers.promptHold->isActive(); }));
        PromptPanel* prompt = main().regions().overPicture.prompt;
        QVERIFY(!main().regions().overPicture.prompt->isHidden());
        // The panel's own position is relative to its parent, while the screen's rectangle is
        // global, so the corner is mapped before the two are compared.
        const QRect onScreen(prompt->mapToGlobal(QPoint(0, 0)), prompt->size());
        // The virtual geometry spans all the screens of the desktop, so a panel on a second
        // monitor counts as visible too.
        const QRect screen = main().screen()->virtualGeometry();
        QVERIFY2(screen.contains(onScreen), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(onScreen.x())
                                                           .arg(onScreen.y())
                                                           .arg(onScreen.width())
                                                           .arg(onScreen.height())));
        // Taken before closing and relative to the parent, the form in which the file stores it.
        const QPoint place = prompt->pos();
        QVERIFY(program().Close());
        const QString written = WrittenSettings();
        QCOMPARE(ValueOf(written, QStringLiteral("PanelPromptLeft")), QString::number(place.x()));
        QCOMPARE(ValueOf(written, QStringLiteral("PanelPromptTop")), QString::number(place.y()));
    }

    void aValueThatIsNotANumberIsReportedAndTheStartGoesOn()
    {
        WriteSettings(QStringLiteral("[MODE]\r\nPencilWidth=abc\r\nRubberWidth=12\r\n"
                                     "[WINDOW]\r\nPanelPromptTop=x1\r\nName=Петя\r\n"));
        Start();
        // The count is checked first: a failed QCOMPARE leaves the test, so at(0) and at(1) below
        // cannot run past the end of the list.
        QCOMPARE(program().errors.size(), 2);
        QVERIFY(program().errors.at(0).contains(QStringLiteral("PencilWidth")));
        QVERIFY(program().errors.at(0).contains(QStringLiteral("abc")));
        QVERIFY(program().errors.at(1).contains(QStringLiteral("PanelPromptTop")));
        // The unreadable width leaves the list at its first entry, while RubberWidth and Name,
        // which follow the bad values, still take effect.
        QCOMPARE(main().regions().topBar.pencilWidths->currentIndex(), 0);
        QCOMPARE(main().regions().topBar.eraserWidths->currentText(), QStringLiteral("17"));
        QCOMPARE(main().session().user().shownName, QStringLiteral("Петя"));
        QCOMPARE(main().session().picture().width(), 90);
    }

    void theStoredFileIsOpenedWhenItExistsAndTheTemplateOtherwise_data()
    {
        QTest::addColumn<bool>("copyExists");
        QTest::newRow("coloured copy there") << true;
        QTest::newRow("coloured copy deleted") << false;
    }

    void theStoredFileIsOpenedWhenItExistsAndTheTemplateOtherwise()
    {
        QFETCH(bool, copyExists);
        const QString copy = folder().file(kGuest + QStringLiteral("/areas.gif"));
        Raster coloured = ThreeAreas();
        // The template is 90 pixels wide as well, so the width alone could not prove that the copy
        // was opened; this one changed pixel does.
        coloured.setPixel(kInA.x(), kInA.y(), 0x00123456);
        if (copyExists) {
            QDir().mkpath(folder().file(kGuest));
            QVERIFY(WriteGifFile(copy, coloured));
        }
        // File names areas and Nfile=1 means ring, so the width shows which key won: 90 when the
        // copy exists, 60 when the program falls back to the position in the list.
        WriteSettings(QStringLiteral("[FILE]\r\nFile=") + copy + QStringLiteral("\r\nNfile=1\r\n"));
        Start();
        QCOMPARE(main().session().picture().width(), copyExists ? 90 : 60);
        if (copyExists)
            QCOMPARE(Pixel(kInA), Colour(0x00123456));
    }

    // A program folder brought from Windows: the stored last picture names a
    // folder that is not here, but the user's coloured copy of the picture at
    // the stored position is. That copy opens with its colours, and leaving
    // it keeps them: the template must not be opened and saved over it.
    void aStoredFileFromAnotherComputerOpensTheUsersCopyOfTheListPicture()
    {
        const QString masha = QStringLiteral("Маша");
        QDir().mkpath(folder().file(masha));
        folder().AddFixture(QStringLiteral("areas_coloured.gif"),
                            masha + QStringLiteral("/areas.gif"));
        folder().AddFixture(QStringLiteral("sys_from_windows.ini"), QStringLiteral("Img/sys.ini"));
        // A Colour keeps red in its lowest byte: 0x12 for red, 0x34 shifted by 8 and 0x56 shifted
        // by 16 make 0x563412.
        const Colour painted = 0x00563412; // #123456 as ImageMagick painted it
        Start();
        QCOMPARE(main().session().user().shownName, masha);
        QCOMPARE(Pixel(kInA), painted);
        QCOMPARE(main().session().currentFile(),
                 folder().file(masha + QStringLiteral("/areas.gif")));
        // Going to the next picture and back makes the program leave the copy and open it again,
        // so the pixel compared after it has been through a save and a load.
        ClickOn(main().regions().topBar.next);
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(Pixel(kInA), painted);
        QVERIFY(program().Close());
        // Read from the disk after closing, so the closing save is covered as well as the one made
        // on leaving the picture.
        QCOMPARE(PixelInFile(folder().file(masha + QStringLiteral("/areas.gif")), kInA), painted);
    }

    // A coloured copy that cannot be read must not stay the current file, or
    // the closing save would replace it with whatever is on the screen.
    void aStoredFileThatCannotBeOpenedIsNotSavedOver()
    {
        const QString copy = folder().file(kGuest + QStringLiteral("/areas.gif"));
        QDir().mkpath(folder().file(kGuest));
        // The file exists and begins with a GIF signature, so only reading it further shows that
        // it is broken.
        folder().AddText(kGuest + QStringLiteral("/areas.gif"), "GIF89a broken");
        WriteSettings(QStringLiteral("[FILE]\r\nFile=") + copy + QStringLiteral("\r\nNfile=1\r\n"));
        Start();
        QCOMPARE(main().session().picture().width(), 60);
        // The current file has moved on to the picture of Nfile=1, so the closing save goes to
        // ring.gif and the bytes of areas.gif stay as they were.
        QCOMPARE(main().session().currentFile(),
                 folder().file(kGuest + QStringLiteral("/ring.gif")));
        QVERIFY(program().Close());
        QCOMPARE(folder().Read(kGuest + QStringLiteral("/areas.gif")), QByteArray("GIF89a broken"));
    }

    void anEmptyImgFolderKeepsTheInitialPicture()
    {
        // init() has put both pictures there, so they are removed before the start, leaving the
        // folder itself in place.
        QFile::remove(folder().file(QStringLiteral("Img/areas.bmp")));
        QFile::remove(folder().file(QStringLiteral("Img/ring.gif")));
        Start();
        QCOMPARE(main().windowTitle(), QStringLiteral("Колорашка v1.2"));
        // 100 is the width of neither picture, which shows that the initial one is still there.
        QCOMPARE(main().session().picture().width(), 100);
        QVERIFY(main().session().currentFile().isEmpty());
        // With an empty list the arrows must neither move the position nor report an error.
        ClickOn(main().regions().topBar.next);
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(main().session().pictureIndex(), 0);
        QVERIFY(program().errors.isEmpty());
    }

    void closingWhileMinimizedStoresItAndTheNextStartMinimizes()
    {
        Start();
        main().showMinimized();
        QVERIFY(program().Close());
        QCOMPARE(ValueOf(WrittenSettings(), QStringLiteral("State")), QStringLiteral("1"));
        // Ends the first run but keeps the folder, so the second Start() reads the sys.ini that
        // the first has just written.
        program_.reset();
        Start();
        QVERIFY(main().windowState().testFlag(Qt::WindowMinimized));
    }

    void theFirstActivationRunsOncePerRun()
    {
        Start();
        ClickOn(main().regions().bars.palette->square(0));
        program().Click(At(kInA), Qt::LeftButton);
        // Activating another window and then the main one gives the main window a second
        // activation. Had the start-up work run again, the painted pixel, the undo position or the
        // selected colour could have been lost.
        QApplication::setActiveWindow(&program().windows().about);
        QApplication::setActiveWindow(&main());
        // Lets the event loop deliver the activation events before anything is compared.
        QTest::qWait(20);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(main().session().undo().UndoIndex(), 1);
        QCOMPARE(main().session().selectedColour(), kRed);
    }

    void theIndicatorIsPaintedHalfASecondAfterShowing()
    {
        Start();
        ClickOn(main().regions().bars.palette->square(0));
        // The selected colour is red, but the indicator is set to white on purpose: red can come
        // back only if the delayed painting really happens after the window is shown.
        main().regions().overPicture.indicator->ShowIndicatorColor(kWhite);
        main().hide();
        main().show();
        QVERIFY(main().regions().timers.indicatorDelay->isActive());
        QVERIFY(WaitFor([&] { return !main().regions().timers.indicatorDelay->isActive(); }));
        QCOMPARE(main().regions().overPicture.indicator->picture().pixel(5, 8), kRed);
    }

    void fullScreenOnAndOffEndsMaximizedWithTheMinimumAsRestoredSize()
    {
        Start();
        main().modes().SetFullScreen(true);
        QVERIFY(main().modes().fullScreen());
        QVERIFY(main().windowState().testFlag(Qt::WindowFullScreen));
        main().modes().SetFullScreen(false);
        QVERIFY(!main().modes().fullScreen());
        QVERIFY(main().windowState().testFlag(Qt::WindowMaximized));
        // normalGeometry() is the place a maximized window returns to, so this checks the size
        // after a restore without restoring the window.
        QCOMPARE(main().normalGeometry().size(), main().minimumSize());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the code moc makes for it has to be included
// here, after the class.
QTEST_MAIN(MainWindowStartTest)
#include "start_test.moc"
