// Opening, saving, previous/next and the change of user, on real files in a
// temporary program folder.
#include "files/gif_codec.h"
#include "fixture.h"
#include "ui/palette/palette_panel.h"
#include "ui/widgets/click_label.h"
#include "ui/windows/picture_dialogs.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace kol;
using namespace kol::test;

namespace {

// The names the open dialog's list shows in its folder.
QStringList ListedNames(QFileDialog* dialog)
{
    // Qt's own file dialog gives its list view this object name. If there is none, the result is
    // an empty list, which the callers treat as names not shown yet.
    const auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (list == nullptr)
        return names;
    // Only rows under the root index belong to the folder shown. Qt fills them in from another
    // thread, so a caller has to wait for the names it expects.
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
    return names;
}

// True only if each pixel is exactly white or the outline black; one grey or coloured pixel makes
// it false. This is how the tests tell a picture opened as a template from one opened unchanged.
bool OnlyBlackAndWhite(const Raster& raster)
{
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixel(x, y) != kWhite && raster.pixel(x, y) != kOutlineBlack)
                return false;
    return true;
}

} // namespace

// Every test works in a new program folder. init only lays out the files and leaves Start to the
// test, so that a test can add or spoil templates before the program reads them.
class MainWindowFilesTest : public MainWindowTestCase {
    Q_OBJECT

private:
    // Colour number 0 is the one the tests compare with kRed.
    void FillRed(QPoint pixel) { FillWith(0, pixel); }
    // The child goes on to the next picture and comes back with the buttons.
    void NextAndBackAgain()
    {
        // The caller must be at picture 0 with kInA coloured. The white pixel on the next picture
        // shows that another picture was really opened. A failed QCOMPARE here leaves only this
        // helper, not the test.
        ClickOn(main().regions().topBar.next);
        QCOMPARE(main().session().pictureIndex(), 1);
        QCOMPARE(Pixel(kInA), kWhite);
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(main().session().pictureIndex(), 0);
    }
    // Goes the way a child does: opens the name field, selects the old name so that typing
    // replaces it, and confirms with Return.
    void TypeUserName(const QString& text)
    {
        OpenNameEdit(main());
        program().Key(Qt::Key_A, Qt::ControlModifier);
        program().Type(text);
        program().Key(Qt::Key_Return);
    }

private slots:
    // Two templates, areas at place 0 and ring at place 1, and a sample for areas. The tests of
    // the buttons count on this order and number.
    void init() { NewFolder({Fixture::kAreas, Fixture::kRing, Fixture::kAreasSample}); }

    void cleanup() { Stop(); }

    void theFirstStartOpensTheFirstTemplate()
    {
        Start();
        // The caption and the current file already name the coloured copy in the guest's folder,
        // although opening a template does not write that copy.
        QCOMPARE(main().windowTitle(),
                 QStringLiteral("Колорашка v1.2   -   файл:  areas.gif   (90 x 60)"));
        QCOMPARE(main().session().currentFile(),
                 folder().file(kGuest + QStringLiteral("/areas.gif")));
        // The working copy is written in the background, so it may not be there until this wait is
        // over.
        main().FinishBackgroundWrites();
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/TempFile.bmp")));
        QCOMPARE(main().session().user().shownName, kGuest);
        QCOMPARE(main().session().pictureIndex(), 0);
        QVERIFY(program().errors.isEmpty());
    }

    // The working copy holds the picture as it was opened, a template made
    // black and white, even when the child colours it at once.
    void theWorkingCopyIsThePictureAsOpened()
    {
        Start();
        ClickOn(main().regions().topBar.next);
        // The fill comes straight after the opening, while the working copy may still be on its
        // way to disk. If that write used the live picture, the red would get into the file.
        FillRed(QPoint(30, 20));
        QVERIFY(program().errors.isEmpty());
        main().FinishBackgroundWrites();
        const QImage ring(folder().file(QStringLiteral("Img/ring.gif")));
        const QImage copy(folder().file(kGuest + QStringLiteral("/TempFile.bmp")));
        QCOMPARE(copy.size(), ring.size());
        // Pure white stays white and any other colour turns black, so a light grey of the template
        // counts as outline in the copy.
        for (int y = 0; y < ring.height(); ++y)
            for (int x = 0; x < ring.width(); ++x)
                QCOMPARE(copy.pixel(x, y), ring.pixel(x, y) == qRgb(255, 255, 255)
                                               ? qRgb(255, 255, 255)
                                               : qRgb(0, 0, 0));
        // The fill did reach the picture shown; without this check the comparison above would also
        // pass if nothing had been coloured.
        QCOMPARE(Pixel(QPoint(30, 20)), kRed);
    }

    // The open dialog shows the child's pictures but not the working copy.
    void theOpenDialogLeavesTheWorkingCopyOut()
    {
        Start();
        FillRed(kInA);
        // The save puts areas.gif beside TempFile.bmp, so the dialog has one name to show and one
        // to leave out.
        main().regions().menus.save->trigger();
        main().FinishBackgroundWrites();
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/TempFile.bmp")));
        // The fixture answers dialogs by itself; this test needs the real one.
        program().openDialog = ShowOpenPictureDialog;
        QStringList listed;
        // Must be set up before the menu is triggered, because the dialog blocks there until the
        // callback rejects it.
        WhenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // The names arrive some time after the dialog is shown, so an immediate look could
            // find an empty list.
            QVERIFY(WaitFor([&] { return ListedNames(dialog).contains("areas.gif"); }));
            listed = ListedNames(dialog);
            dialog->reject();
        });
        main().regions().menus.open->trigger();
        QCOMPARE(listed, QStringList{QStringLiteral("areas.gif")});
    }

    void previousAndNextWrapAndPreferTheColouredCopy()
    {
        Start();
        FillRed(kInA);
        // Pencil mode is switched on only to see that the step to another picture switches it off.
        main().modes().TogglePencilMode();
        ClickOn(main().regions().topBar.next);
        QVERIFY(!main().modes().PencilOn());
        QCOMPARE(main().session().pictureIndex(), 1);
        // The ring is 60 pixels wide and areas 90, so the width tells which one is open.
        QCOMPARE(main().session().picture().width(), 60);
        QVERIFY(OnlyBlackAndWhite(main().session().picture()));
        // The coloured copy of the picture left is written in the background.
        main().FinishBackgroundWrites();
        QCOMPARE(PixelInFile(folder().file(kGuest + QStringLiteral("/areas.gif")), kInA), kRed);

        // Place 1 is the last, so next wraps to 0. Below, previous wraps the other way, from 0 to
        // 1.
        ClickOn(main().regions().topBar.next);
        QCOMPARE(main().session().pictureIndex(), 0);
        // The template is white at this point; red means that the coloured copy was opened in its
        // place.
        QCOMPARE(Pixel(kInA), kRed);
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(main().session().pictureIndex(), 1);
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(main().session().pictureIndex(), 0);
        // Each opening starts a new undo history, so the fill made before the steps cannot be
        // undone here.
        QCOMPARE(main().session().undo().UndoIndex(), 0);
    }

    // A template copied from Windows as CAR.BMP is listed first (capitals
    // sort before small letters), opens as a template, is saved as CAR.gif and
    // comes back coloured; its sample may be in capitals too.
    void aTemplateNamedInCapitalsKeepsItsColouring()
    {
        // CAR.BMP takes place 0 and pushes areas to place 1, which is the white picture the step
        // forward finds.
        folder().AddFixture(QStringLiteral("areas.bmp"), QStringLiteral("Img/CAR.BMP"));
        folder().AddFixture(QStringLiteral("areas_sample.bmp"), QStringLiteral("Img/Help/CAR.BMP"));
        Start();
        QCOMPARE(main().windowTitle(),
                 QStringLiteral("Колорашка v1.2   -   файл:  CAR.gif   (90 x 60)"));
        QVERIFY(main().regions().overPicture.prompt->pictureShown());
        FillRed(kInA);
        NextAndBackAgain();
        QVERIFY(program().errors.isEmpty());
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/CAR.gif")));
        QCOMPARE(main().session().currentFile(),
                 folder().file(kGuest + QStringLiteral("/CAR.gif")));
        QCOMPARE(Pixel(kInA), kRed);
    }

    // A user named like a picture has a folder named so; the colouring is
    // saved there, found again, and the sample of the picture shows.
    void aUserNamedLikeAPictureKeepsTheColouringAndTheSample()
    {
        Start();
        // The name ends like a picture file, so code that told files from folders by the extension
        // would go wrong here.
        TypeUserName(QStringLiteral("a.bmp"));
        QCOMPARE(main().session().user().shownName, QStringLiteral("a.bmp"));
        FillRed(kInA);
        NextAndBackAgain();
        QVERIFY(program().errors.isEmpty());
        QVERIFY(folder().Exists(QStringLiteral("a.bmp/areas.gif")));
        QCOMPARE(main().session().currentFile(), folder().file(QStringLiteral("a.bmp/areas.gif")));
        QCOMPARE(Pixel(kInA), kRed);
        QVERIFY(main().regions().overPicture.prompt->pictureShown());
    }

    // The coloured copy of the picture left is written in the background; an
    // opening of that file reads it whole, and so does a later save's
    // replacement and the closing.
    void whatFollowsTheStepWaitsForTheBackgroundWrite()
    {
        // With one template left, next leads from the picture to itself, so each step reads the
        // very file that the same step has just begun to write.
        QVERIFY(QFile::remove(folder().file(QStringLiteral("Img/ring.gif"))));
        Start();
        FillRed(kInA);
        ClickOn(main().regions().topBar.next);
        QCOMPARE(main().session().pictureIndex(), 0);
        // The one picture, reopened from its coloured copy.
        QCOMPARE(Pixel(kInA), kRed);
        // The second colouring makes a second write of the same file. Both colours must be in it
        // at the end, so neither write may be lost or overtaken.
        FillRed(kInC);
        ClickOn(main().regions().topBar.next);
        QCOMPARE(Pixel(kInC), kRed);
        QVERIFY(program().Close());
        QCOMPARE(program().errors, QStringList());
        const QString saved = folder().file(kGuest + QStringLiteral("/areas.gif"));
        QCOMPARE(PixelInFile(saved, kInA), kRed);
        QCOMPARE(PixelInFile(saved, kInC), kRed);
        // The exact list also shows that closing has removed TempFile.bmp and that no temporary
        // file of a write remains.
        QCOMPARE(QDir(folder().file(kGuest)).entryList(QDir::Files),
                 QStringList{QStringLiteral("areas.gif")});
    }

    // When the next picture cannot be read, the window keeps the picture it
    // has, and its coloured copy is still written.
    void aStepToAPictureThatCannotBeReadStillSavesThePictureLeft()
    {
        // The file keeps its name and its place in the list, so it is found as the next picture
        // and fails only when it is read.
        folder().AddText(QStringLiteral("Img/ring.gif"), QByteArray("not a picture"));
        Start();
        FillRed(kInA);
        ClickOn(main().regions().topBar.next);
        QCOMPARE(Pixel(kInA), kRed);
        main().FinishBackgroundWrites();
        // The unreadable picture adds nothing to the errors, and the save of the picture left has
        // gone well.
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(PixelInFile(folder().file(kGuest + QStringLiteral("/areas.gif")), kInA), kRed);
    }

    void aFailedSaveStopsTheStepToTheNextPicture()
    {
        Start();
        FillRed(kInA);
        // A folder in the place of the file makes the save fail on any disk and with any user's
        // rights.
        QDir().mkpath(folder().file(kGuest + QStringLiteral("/areas.gif")));
        ClickOn(main().regions().topBar.next);
        QCOMPARE(program().errors.size(), 1);
        QVERIFY(program().errors.first().contains(QStringLiteral("areas.gif")));
        // The save comes before the step, so its failure leaves the place and the colouring as
        // they were.
        QCOMPARE(main().session().pictureIndex(), 0);
        QCOMPARE(Pixel(kInA), kRed);
    }

    void aFailedOpeningThroughTheDialogChangesNothing()
    {
        Start();
        FillRed(kInA);
        // The first two bytes are those of a BMP but no valid header follows, so it is the reading
        // of the contents that fails.
        folder().AddText(QStringLiteral("broken.bmp"), "BM this is not a picture");
        const QString caption = main().windowTitle();
        const QString current = main().session().currentFile();
        program().openAnswer = folder().file(QStringLiteral("broken.bmp"));
        main().regions().menus.open->trigger();
        // Before anything has been opened through the dialog, it starts in the user's own folder.
        QCOMPARE(program().lastOpenFolder, folder().file(kGuest));
        QCOMPARE(program().errors.size(), 1);
        QVERIFY(program().errors.first().contains(QStringLiteral("broken.bmp")));
        QCOMPARE(main().windowTitle(), caption);
        QCOMPARE(main().session().currentFile(), current);
        QCOMPARE(Pixel(kInA), kRed);
        // The one fill is still in the history: a failed opening must not start a new one.
        QCOMPARE(main().session().undo().UndoIndex(), 1);
    }

    void theDialogOpensAPictureFromElsewhereUnchanged()
    {
        Start();
        FillRed(kInA);
        folder().AddFixture(QStringLiteral("ring.gif"), QStringLiteral("elsewhere/ring.gif"));
        program().openAnswer = folder().file(QStringLiteral("elsewhere/ring.gif"));
        main().regions().menus.open->trigger();
        QVERIFY(program().errors.isEmpty());
        // Opening another picture saves the one left, just as a step with the buttons does.
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
        QCOMPARE(main().session().currentFile(),
                 folder().file(kGuest + QStringLiteral("/ring.gif")));
        // The ring has colours besides black and white. They stay when it is opened through the
        // dialog, whereas the same picture opened as a template is reduced to two.
        QVERIFY(!OnlyBlackAndWhite(main().session().picture()));
        // A picture from elsewhere is not in the list, so the place stays at the template shown
        // before it.
        QCOMPARE(main().session().pictureIndex(), 0);

        // An empty answer stands for a cancelled dialog. The folder it was asked to show is still
        // noted, and it is now the one last opened from.
        program().openAnswer.clear();
        main().regions().menus.open->trigger();
        QCOMPARE(program().lastOpenFolder, folder().file(QStringLiteral("elsewhere")));
    }

    void aPictureOfAnyKindOpenedThroughTheDialogIsSaved_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copy");
        QTest::newRow("png") << "dog.png"
                             << "dog.png"
                             << "dog.gif";
        QTest::newRow("jpeg") << "cat.jpeg"
                              << "cat.jpeg"
                              << "cat.gif";
        // The same JPEG under a name in capitals: the base name keeps its letters and only the
        // extension is replaced, so CAT.JPG becomes CAT.gif.
        QTest::newRow("JPG") << "cat.jpeg"
                             << "CAT.JPG"
                             << "CAT.gif";
        QTest::newRow("tif") << "owl.tif"
                             << "owl.tif"
                             << "owl.gif";
    }

    // A picture opened through "Открыть..." in any kind has its coloured copy
    // NAME.gif in the child's folder, named in the caption, and Ctrl+S writes
    // the colouring there; the file opened stays as it was.
    void aPictureOfAnyKindOpenedThroughTheDialogIsSaved()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(QString, copy);
        Start();
        const QString opened = QStringLiteral("elsewhere/") + name;
        folder().AddFixture(fixture, opened);
        // The bytes are kept to show at the end that neither the opening nor the save touched the
        // original.
        const QByteArray before = folder().Read(opened);
        program().openAnswer = folder().file(opened);
        program().Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(main().windowTitle(),
                 QStringLiteral("Колорашка v1.2   -   файл:  %1   (90 x 60)").arg(copy));
        // The copy belongs in the child's folder although the picture came from another one, so
        // Ctrl+S cannot overwrite the file opened.
        QCOMPARE(main().session().currentFile(), folder().file(kGuest + "/" + copy));
        FillRed(kInA);
        program().Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(PixelInFile(folder().file(kGuest + "/" + copy), kInA), kRed);
        QCOMPARE(folder().Read(opened), before);
    }

    // The open dialog lists every kind of picture the program opens, in
    // either letter case, and leaves other files out.
    void theOpenDialogListsEveryKindOfPicture()
    {
        Start();
        // In the order of a plain sort, where capitals come before small letters; the names read
        // from the dialog are sorted the same way below.
        const QStringList pictures = {"CAT.JPG", "areas.bmp", "cat.jpeg",
                                      "dog.png", "owl.tif",   "ring.gif"};
        folder().AddFixture(QStringLiteral("areas.bmp"), QStringLiteral("elsewhere/areas.bmp"));
        folder().AddFixture(QStringLiteral("ring.gif"), QStringLiteral("elsewhere/ring.gif"));
        folder().AddFixture(QStringLiteral("dog.png"), QStringLiteral("elsewhere/dog.png"));
        folder().AddFixture(QStringLiteral("cat.jpeg"), QStringLiteral("elsewhere/cat.jpeg"));
        folder().AddFixture(QStringLiteral("cat.jpeg"), QStringLiteral("elsewhere/CAT.JPG"));
        folder().AddFixture(QStringLiteral("owl.tif"), QStringLiteral("elsewhere/owl.tif"));
        folder().AddText(QStringLiteral("elsewhere/notes.txt"), "not a picture");
        QStringList listed;
        // Calls the real dialog but ignores the folder proposed, so that it opens on the prepared
        // one.
        program().openDialog = [&](QWidget* parent, const QString&) {
            WhenModalShown([&](QWidget* dialog) {
                auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
                if (list == nullptr)
                    return;
                auto names = [list] {
                    QStringList shown;
                    const QModelIndex root = list->rootIndex();
                    for (int row = 0; row < list->model()->rowCount(root); ++row)
                        shown.append(list->model()->index(row, 0, root).data().toString());
                    shown.sort();
                    return shown;
                };
                // Waits until as many names are listed as are expected. Its result is not checked,
                // because a list that stays short fails the comparison at the end.
                WaitFor([&] { return names().size() >= 6; });
                listed = names();
                // Escape closes the dialog; without it the call that shows it would not return.
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            });
            return ShowOpenPictureDialog(parent, folder().file(QStringLiteral("elsewhere")));
        };
        program().Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(listed, pictures);
    }

    // The reload drops the colouring without saving it, but one Ctrl+Z gives
    // it back and Ctrl+X wipes it again.
    void theUncolouredReloadDropsTheColouringOneUndoAway()
    {
        Start();
        FillRed(kInA);
        // A second fill in another colour makes a second undo step, which the end of the test goes
        // back through.
        FillWith(1, kInB);
        const Colour inB = Pixel(kInB);
        main().regions().menus.reloadUncoloured->trigger();
        QCOMPARE(Pixel(kInA), kWhite);
        QCOMPARE(Pixel(kInB), kWhite);
        // Unlike a step to another picture, the reload must not write the colouring it drops.
        QVERIFY(!folder().Exists(kGuest + QStringLiteral("/areas.gif")));
        QVERIFY(main().regions().menus.undo->isEnabled());
        QVERIFY(!main().regions().menus.redo->isEnabled());

        // The history now holds four states: blank, A red, A and B coloured, and reloaded. The
        // first undo goes from the fourth to the third.
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(Pixel(kInB), inB);
        QVERIFY(main().regions().menus.redo->isEnabled());
        program().Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Pixel(kInA), kWhite);
        QCOMPARE(Pixel(kInB), kWhite);
        // Redo has led back to the reloaded state, so two undos end at the second state, with A
        // red and B still white. The fills from before the reload are therefore still in the
        // history.
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(Pixel(kInB), kWhite);
        QVERIFY(!folder().Exists(kGuest + QStringLiteral("/areas.gif")));
    }

    // With the ring full, the reload's record pushes out the oldest state:
    // 19 undos still reach back, the 20th has nothing left.
    void theUncolouredReloadKeepsTheRingsBound()
    {
        Start();
        // The two colours take turns so that each fill changes the picture. With the blank start
        // there are 26 states, more than the ring holds.
        for (int i = 0; i < 25; ++i)
            FillWith(i % 2, kInA);
        // The ring keeps 20 states, numbered 0 to 19, so the index stops at 19 however many fills
        // follow.
        QCOMPARE(main().session().undo().UndoIndex(), 19);
        main().regions().menus.reloadUncoloured->trigger();
        // The reload adds one more state and drops the oldest, so the index does not move.
        QCOMPARE(main().session().undo().UndoIndex(), 19);
        QCOMPARE(Pixel(kInA), kWhite);
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        const Colour last = Pixel(kInA);
        QVERIFY(last != kWhite);
        int undone = 1;
        // The limit of 25 ends the loop if undo should never become disabled.
        while (main().regions().menus.undo->isEnabled() && undone < 25) {
            program().Key(Qt::Key_Z, Qt::ControlModifier);
            ++undone;
        }
        QCOMPARE(undone, 19);
        // The blank start was pushed out long ago, so even the oldest state left is a coloured
        // one.
        QVERIFY(Pixel(kInA) != kWhite);
    }

    // A picture opened through the dialog, of another shape than the
    // template the reload opens, comes back laid out in its own shape.
    void anUndoAfterTheReloadGivesBackAPictureOfAnotherShape()
    {
        // A frame two pixels thick around a white inside, 40 wide and 80 high, so that its shape
        // differs clearly from the 90 by 60 template.
        Raster tall(40, 80, kWhite);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 40; ++x)
                if (x < 2 || y < 2 || x > 37 || y > 77)
                    tall.setPixel(x, y, kOutlineBlack);
        folder().AddBmp(QStringLiteral("elsewhere/tall.bmp"), tall);
        Start();
        program().openAnswer = folder().file(QStringLiteral("elsewhere/tall.bmp"));
        main().regions().menus.open->trigger();
        FillRed(QPoint(20, 40));
        main().regions().menus.reloadUncoloured->trigger();
        // The place in the list did not change with the dialog, so the reload opens the areas
        // template and not the tall picture.
        QCOMPARE(main().session().picture().width(), 90);
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(main().session().picture().width(), 40);
        QCOMPARE(main().session().picture().height(), 80);
        // The picture is twice as high as wide and must be shown so. Two pixels are allowed for
        // rounding the scaled sides; a layout left over from the 90 by 60 template would be far
        // off.
        const Rect shown = main().view().PictureRect();
        QVERIFY2(std::abs(shown.height - 2 * shown.width) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width).arg(shown.height)));
        QVERIFY2(main().windowTitle().endsWith(QStringLiteral("(40 x 80)")),
                 qPrintable(main().windowTitle()));
        QCOMPARE(Pixel(QPoint(20, 40)), kRed);
        // Redo has to change the size back as well, not only the pixels.
        program().Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(main().session().picture().width(), 90);
        QVERIFY(main().windowTitle().endsWith(QStringLiteral("(90 x 60)")));
    }

    void refusedUserNamesAreExplainedAndChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("colon") << QStringLiteral("c:d");
        // As folder names, one or two dots would mean the program folder itself or the one above
        // it. The last row has spaces around its dot, which must not hide it.
        QTest::newRow("two dots") << QStringLiteral("..");
        QTest::newRow("one dot") << QStringLiteral(" . ");
    }

    void refusedUserNamesAreExplainedAndChangeNothing()
    {
        QFETCH(QString, name);
        Start();
        FillRed(kInA);
        TypeUserName(name);
        QCOMPARE(program().notices.size(), 1);
        QCOMPARE(main().session().user().shownName, kGuest);
        // The field closes and the label returns even when the name is refused, so the window is
        // not left in the middle of an edit.
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
        QVERIFY(!main().regions().topBar.userName->isHidden());
        QCOMPARE(Pixel(kInA), kRed);
        // A change of user saves the picture first; no file here means that the name was refused
        // before that save.
        QVERIFY(!folder().Exists(kGuest + QStringLiteral("/areas.gif")));
    }

    void theNameImgBecomesImg2AndTakesThePictureOver()
    {
        Start();
        FillRed(kInA);
        // Without its spaces the name is "Img", the folder of the templates, so a 2 is added to
        // keep the child's pictures apart from them.
        TypeUserName(QStringLiteral("  Img "));
        QCOMPARE(main().session().user().shownName, QStringLiteral("Img2"));
        // The colouring is saved for the guest before the change. The new user has no copy of this
        // picture, so the one on screen stays and from then on belongs to Img2.
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
        QCOMPARE(main().session().currentFile(), folder().file(QStringLiteral("Img2/areas.gif")));
        QCOMPARE(Pixel(kInA), kRed);
        main().regions().menus.save->trigger();
        QVERIFY(folder().Exists(QStringLiteral("Img2/areas.gif")));
    }

    void aNewUserWithACopyOfThePictureGetsTheirOwnCopy()
    {
        // Columns 61 to 87 and rows 2 to 57 are the inside of the third area, where kInC lies. Red
        // there marks the copy as Маша's.
        Raster theirs = ThreeAreas();
        for (int y = 2; y < 58; ++y)
            for (int x = 61; x < 88; ++x)
                theirs.setPixel(x, y, kRed);
        QDir().mkpath(folder().file(QStringLiteral("Маша")));
        QVERIFY(WriteGifFile(folder().file(QStringLiteral("Маша/areas.gif")), theirs));
        Start();
        TypeUserName(QStringLiteral("Маша"));
        QCOMPARE(main().session().user().shownName, QStringLiteral("Маша"));
        // Red in the third area can come only from the file in Маша's folder, as nothing was
        // coloured in this run.
        QCOMPARE(Pixel(kInC), kRed);
        QCOMPARE(Pixel(kInA), kWhite);
        main().FinishBackgroundWrites();
        // The working copy moves with the user: one is made in the new folder and the guest's is
        // removed.
        QVERIFY(folder().Exists(QStringLiteral("Маша/TempFile.bmp")));
        QVERIFY(!folder().Exists(kGuest + QStringLiteral("/TempFile.bmp")));
    }

    // A child who types their name in small letters finds their pictures:
    // the folder "Маша" is taken, with its spelling, and no second one made.
    void aNameTypedInOtherLettersTakesTheChildsFolder()
    {
        Raster theirs = ThreeAreas();
        for (int y = 2; y < 58; ++y)
            for (int x = 61; x < 88; ++x)
                theirs.setPixel(x, y, kRed);
        QDir().mkpath(folder().file(QStringLiteral("Маша")));
        QVERIFY(WriteGifFile(folder().file(QStringLiteral("Маша/areas.gif")), theirs));
        Start();
        // Typed with a small first letter, while the folder on disk begins with a capital.
        TypeUserName(QStringLiteral("маша"));
        QCOMPARE(main().session().user().shownName, QStringLiteral("Маша"));
        QCOMPARE(main().session().currentFile(), folder().file(QStringLiteral("Маша/areas.gif")));
        QCOMPARE(Pixel(kInC), kRed);
        // Where the file system tells letter case apart, a second folder could exist beside the
        // first, so its absence is checked.
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("маша"))));
        QVERIFY(program().Close());
        // The settings keep the folder's spelling, not the typed one. The expected bytes come from
        // a separate converter rather than the program's own encoder.
        QVERIFY(folder()
                    .Read(QStringLiteral("Img/sys.ini"))
                    .contains("Name=" + Iconv(QStringLiteral("Маша").toUtf8(), "UTF-8", "CP1251")));
        QCOMPARE(QDir(folder().path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"Img", kGuest, QStringLiteral("Маша")}));
    }

    void saveAsWritesTheMonochromeKindAndTakesTheCleanUpBack()
    {
        Start();
        FillRed(kInA);
        const QString target = folder().file(QStringLiteral("out/template.bmp"));
        QDir().mkpath(folder().file(QStringLiteral("out")));
        // The monochrome kind cleans the picture to black and white before writing it, which the
        // child must not be left with.
        program().saveAnswer = SaveDialogAnswer{target, SaveAsKind::Monochrome};
        main().regions().menus.saveAs->trigger();
        // The name is proposed without an extension, since that depends on the kind chosen in the
        // dialog.
        QCOMPARE(program().lastSaveRequest->proposedName, QStringLiteral("areas"));
        QCOMPARE(program().lastSaveRequest->folder, folder().file(kGuest));
        QCOMPARE(QImageReader(target).imageFormat(), QImage::Format_Mono);
        // The file has white where the screen still shows red: the cleaned picture was written and
        // then undone.
        QCOMPARE(PixelInFile(target, kInA), kWhite);
        QCOMPARE(Pixel(kInA), kRed);
        // The clean-up was taken back by an ordinary undo, so it stays available as a redo step.
        QVERIFY(main().regions().menus.redo->isEnabled());
        QVERIFY(program().errors.isEmpty());
    }

    void saveAsWritesTheKindTheNameAsks_data()
    {
        QTest::addColumn<SaveAsKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        // An extension in the name wins over the chosen kind: the GIF kind with "a.png" gives a
        // PNG.
        QTest::newRow("png, kind 1") << SaveAsKind::ColourGif << "a.png"
                                     << "a.png" << QByteArray("PNG");
        QTest::newRow("png, kind 5") << SaveAsKind::ColourPng << "a.png"
                                     << "a.png" << QByteArray("PNG");
        // Without an extension the kind decides, and its extension is added to the name on disk.
        QTest::newRow("no extension, kind 5") << SaveAsKind::ColourPng << "a"
                                              << "a.png" << QByteArray("PNG");
        QTest::newRow("no extension, kind 1") << SaveAsKind::ColourGif << "a"
                                              << "a.gif" << QByteArray("GIF");
        QTest::newRow("no extension, kind 2") << SaveAsKind::ColourBmp << "a"
                                              << "a.bmp" << QByteArray("BMP");
        // The extension is recognised in any letter case but is kept as it was typed.
        QTest::newRow("JPEG in capitals") << SaveAsKind::ColourBmp << "a.JPEG"
                                          << "a.JPEG" << QByteArray("JPEG");
        QTest::newRow("jpe") << SaveAsKind::ColourGif << "a.jpe"
                             << "a.jpe" << QByteArray("JPEG");
        QTest::newRow("Bmp") << SaveAsKind::ColourGif << "a.Bmp"
                             << "a.Bmp" << QByteArray("BMP");
    }

    // Every name of a kind the program writes gives that kind of file, as
    // ImageMagick reads it, with the colouring in it; a name without an
    // extension takes the chosen kind's.
    void saveAsWritesTheKindTheNameAsks()
    {
        QFETCH(SaveAsKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        Start();
        FillRed(kInA);
        QDir().mkpath(folder().file(QStringLiteral("out")));
        program().saveAnswer = SaveDialogAnswer{folder().file("out/" + typed), kind};
        main().regions().menus.saveAs->trigger();
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(program().notices, QStringList());
        const QString path = folder().file("out/" + written);
        // The exact list catches a file written under another name and any temporary one left
        // behind.
        QCOMPARE(QDir(folder().file("out")).entryList(QDir::Files), QStringList{written});
        QProcess identify;
        identify.start(QStringLiteral("identify"),
                       {QStringLiteral("-format"), QStringLiteral("%m"), path});
        QVERIFY(identify.waitForFinished(30000));
        // ImageMagick may report a BMP as BMP3, after the version of its header; both count as
        // BMP.
        QCOMPARE(identify.readAllStandardOutput().replace("BMP3", "BMP"), format);
        // JPEG compression changes colours slightly, so an exact comparison with red would not
        // hold.
        if (format != "JPEG")
            QCOMPARE(PixelInFile(path, kInA), kRed);
    }

    // A name of a kind that cannot be written is explained, names the kinds
    // that can, and changes nothing: no file, the monochrome kind's clean-up
    // not even begun.
    void saveAsRefusesANameOfAnotherKindAndChangesNothing_data()
    {
        QTest::addColumn<SaveAsKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("tiff") << SaveAsKind::ColourGif << "a.tiff"
                              << "PNG (.png)";
        QTest::newRow("webp, kind 5") << SaveAsKind::ColourPng << "a.webp"
                                      << "JPEG (.jpg, .jpeg, .jpe)";
        // The program can write GIF, but not for this kind, so the refusal depends on kind and
        // extension together.
        QTest::newRow("monochrome gif") << SaveAsKind::Monochrome << "a.gif"
                                        << "BMP (.bmp)";
        // Likewise a .jpg name is fine for a colour picture but not for a prompt.
        QTest::newRow("prompt jpg") << SaveAsKind::Prompt << "a.jpg"
                                    << "GIF (.gif)";
    }

    void saveAsRefusesANameOfAnotherKindAndChangesNothing()
    {
        QFETCH(SaveAsKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        Start();
        FillRed(kInA);
        const int undoIndex = main().session().undo().UndoIndex();
        QDir().mkpath(folder().file(QStringLiteral("out")));
        program().saveAnswer = SaveDialogAnswer{folder().file("out/" + typed), kind};
        main().regions().menus.saveAs->trigger();
        QCOMPARE(program().notices.size(), 1);
        // The message must repeat the name typed, so that the child sees which one was meant, and
        // list a kind that would work.
        QVERIFY2(program().notices[0].contains(typed) && program().notices[0].contains(named),
                 qPrintable(program().notices[0]));
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(QDir(folder().file("out"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(main().session().undo().UndoIndex(), undoIndex);
        // A clean-up that was begun and then undone would leave a redo step behind. A limit equal
        // to the index shows that none was begun.
        QCOMPARE(main().session().undo().RedoLimit(), undoIndex);
        QVERIFY(!main().regions().menus.redo->isEnabled());
    }

    // The real dialog: a name typed without an extension after choosing the
    // PNG kind is written as a PNG of that name.
    void theSaveDialogGivesATypedNameTheChosenKindsExtension()
    {
        Start();
        FillRed(kInA);
        // Stays false if the callback returns early or the text does not arrive, so a dialog that
        // was not really operated fails the test.
        bool typed = false;
        program().saveDialog = [&](QWidget* parent, const SaveDialogRequest& request) {
            WhenModalShown([&](QWidget* dialog) {
                // These are the object names of the type list and the name field in Qt's own file
                // dialog.
                auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (kinds == nullptr || name == nullptr)
                    return;
                // The kind is chosen before the name is typed, and the name gets no extension, so
                // .png can come only from the chosen kind.
                ChooseItem(kinds, QStringLiteral("Рисунок (*.png)"));
                ClickOn(name);
                QWindow* window = dialog->windowHandle();
                QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
                // Cyrillic letters have no key codes of their own in Qt, so each is sent as text
                // with an unknown key.
                for (const QChar c : QStringLiteral("кот"))
                    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), {});
                typed = name->text() == QStringLiteral("кот");
                QTest::keyClick(window, Qt::Key_Return);
            });
            return ShowSavePictureDialog(parent, request);
        };
        main().regions().menus.saveAs->trigger();
        QVERIFY(typed);
        QCOMPARE(program().errors, QStringList());
        const QString path = folder().file(kGuest + QStringLiteral("/кот.png"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        QCOMPARE(PixelInFile(path, kInA), kRed);
        // A colour save needs no clean-up, so the history still stands at the one fill.
        QCOMPARE(main().session().undo().UndoIndex(), 1);
    }

    void saveAsWritesAJpegForAJpgName()
    {
        Start();
        const QString target = folder().file(QStringLiteral("picture.jpg"));
        program().saveAnswer = SaveDialogAnswer{target, SaveAsKind::ColourGif};
        main().regions().menus.saveAs->trigger();
        QCOMPARE(QImageReader(target).format(), QByteArray("jpeg"));
        // This is the kind the dialog was asked to start with.
        QCOMPARE(program().lastSaveRequest->kind, SaveAsKind::ColourGif);
        // No answer stands for a cancelled dialog. The request is still recorded, and it now
        // proposes the folder of the last save, here the program folder itself.
        program().saveAnswer.reset();
        main().regions().menus.saveAs->trigger();
        QCOMPARE(program().lastSaveRequest->folder, folder().path());
    }
};

// These tests show real windows and dialogs, so they need the full application object that this
// macro creates.
QTEST_MAIN(MainWindowFilesTest)
#include "files_test.moc"
