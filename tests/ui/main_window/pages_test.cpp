// "Добавить картинку...": colouring pages made by other tools become
// templates through the real window, its menu and its dialogs.
#include "fixture.h"
#include "memory_peak.h"
#include "ui/windows/page_choice_dialog.h"
#include "ui/windows/page_import_dialog.h"
#include "ui/windows/page_thumbnails.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QSlider>
#include <QTest>

using namespace kol;
using namespace kol::test;

namespace {

QString PageFixture(const QString& name)
{
    return QStringLiteral(KOL_PAGES_FIXTURES "/") + name;
}

// What ImageMagick reads in a file: "depth width height".
QString Identify(const QString& path)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%z %w %h"), path});
    identify.waitForFinished(30000);
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

} // namespace

class MainWindowPagesTest : public MainWindowTestCase {
    Q_OBJECT

private:
    QStringList dialogsShown_;

    // Accepts the import dialog once its preview is ready, after `adjust` has
    // set its sliders.
    void AcceptImport(std::function<void(PageImportDialog&)> adjust = {})
    {
        program().modalAnswer = [this, adjust](QDialog& dialog) {
            dialogsShown_ << dialog.objectName();
            auto* import = qobject_cast<PageImportDialog*>(&dialog);
            if (import == nullptr)
                return int(QDialog::Rejected);
            if (adjust)
                adjust(*import);
            if (!QTest::qWaitFor([import] { return import->previewReady(); }, 20000))
                return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        };
    }

    // Shows the dialog the program would run, so that it gets real input.
    static bool ShowDialog(QDialog& dialog)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        return QTest::qWaitForWindowExposed(&dialog) && QTest::qWaitForWindowActive(&dialog);
    }

    // A click on a page of the choice, given to the dialog's window.
    static void ClickOnPage(PageChoiceDialog& choice, int page)
    {
        QListView* list = choice.pageList();
        const QRect place = list->visualRect(list->model()->index(page, 0));
        QTest::mouseClick(choice.windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(&choice, place.center()));
    }

    QStringList ImgFiles()
    {
        return QDir(folder().img()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void init()
    {
        NewFolder({Fixture::kAreas});
        Start();
        dialogsShown_.clear();
    }

    void cleanup() { Stop(); }

    void anAntiAliasedPngBecomesATemplateThatFillsCleanly()
    {
        FillWith(0, kInA);
        program().pageSourceAnswer = PageFixture(QStringLiteral("shapes.png"));
        AcceptImport();
        main().regions().menus.addPicture->trigger();

        QCOMPARE(dialogsShown_, QStringList{QStringLiteral("pageImportDialog")});
        QVERIFY2(program().errors.isEmpty(), qPrintable(program().errors.join('\n')));
        QCOMPARE(ImgFiles(),
                 (QStringList{QStringLiteral("areas.bmp"), QStringLiteral("shapes.bmp")}));
        QCOMPARE(Identify(folder().file(QStringLiteral("Img/shapes.bmp"))),
                 QStringLiteral("1 800 600"));
        // The picture being left was saved; the new template is open, in the
        // list at its place.
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
        QCOMPARE(main().windowTitle(),
                 QStringLiteral("Колорашка v1.2   -   файл:  shapes.gif   (800 x 600)"));
        QCOMPARE(main().session().pictureList(),
                 (QStringList{QStringLiteral("areas.bmp"), QStringLiteral("shapes.bmp")}));
        QCOMPARE(main().session().pictureIndex(), 1);

        // A click in the circle fills the circle and nothing outside it.
        FillWith(0, {150, 150});
        QCOMPARE(Pixel({150, 150}), kRed);
        QCOMPARE(Pixel({150, 80}), kRed);
        QCOMPARE(Pixel({20, 20}), kWhite);
        QCOMPARE(Pixel({390, 150}), kWhite);
    }

    void aPdfOfTwoPagesAsksWhichWithThumbnails()
    {
        program().pageSourceAnswer = PageFixture(QStringLiteral("two_pages.pdf"));
        int thumbnails = 0;
        program().modalAnswer = [&](QDialog& dialog) {
            dialogsShown_ << dialog.objectName();
            if (auto* choice = qobject_cast<PageChoiceDialog*>(&dialog)) {
                if (!ShowDialog(*choice))
                    return int(QDialog::Rejected);
                if (QTest::qWaitFor([choice] {
                        return choice->thumbnails().IsDrawn(0) && choice->thumbnails().IsDrawn(1);
                    }))
                    thumbnails = choice->thumbnails().keptCount();
                ClickOnPage(*choice, 1);
                return int(QDialog::Accepted);
            }
            auto* import = qobject_cast<PageImportDialog*>(&dialog);
            return import != nullptr &&
                           QTest::qWaitFor([import] { return import->previewReady(); }, 20000)
                       ? int(QDialog::Accepted)
                       : int(QDialog::Rejected);
        };
        main().regions().menus.addPicture->trigger();

        QCOMPARE(dialogsShown_, (QStringList{QStringLiteral("pageChoiceDialog"),
                                             QStringLiteral("pageImportDialog")}));
        QCOMPARE(thumbnails, 2);
        QVERIFY2(program().errors.isEmpty(), qPrintable(program().errors.join('\n')));
        // The second page: the 595 x 842 px drawing, which rsvg-convert made
        // 446.25 x 631.5 pt, drawn at 300 dpi (3.125 pixels for each of its
        // pixels); its two circles stand at (300, 250) and (300, 620).
        QCOMPARE(main().session().picture().width(), 1859);
        QCOMPARE(main().session().picture().height(), 2631);
        FillWith(0, {937, 781});
        QCOMPARE(Pixel({937, 781}), kRed);
        QCOMPARE(Pixel({937, 1937}), kWhite);
        QCOMPARE(Pixel({937, 1400}), kWhite);
        QCOMPARE(Pixel({100, 100}), kWhite);
    }

    // A document of thousands of pages (written by many_pages_pdf.py): the
    // choice shows before any page is drawn, the pages come as they scroll
    // into view, memory stays that of a few screens of them, and the last
    // page can be chosen long before all are drawn.
    void aLongDocumentAsksAtOnceAndDrawsOnlyWhatIsInView_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("2000 pages") << 2000;
        QTest::newRow("20000 pages") << 20000;
    }

    void aLongDocumentAsksAtOnceAndDrawsOnlyWhatIsInView()
    {
        QFETCH(int, pages);
        const QString pdf = folder().file(QStringLiteral("book.pdf"));
        QProcess python;
        python.start(QStringLiteral("python3"), {PageFixture(QStringLiteral("many_pages_pdf.py")),
                                                 QString::number(pages), pdf});
        QVERIFY(python.waitForFinished(60000) && python.exitCode() == 0);
        program().pageSourceAnswer = pdf;

        int drawnWhenShown = -1;
        bool firstDrawn = false;
        bool lastDrawn = false;
        int keptAtTheEnd = 0;
        int drawnAtTheEnd = 0;
        qint64 peak = -1;
        const MemoryPeak memory;
        QVERIFY(memory.valid());
        AcceptImport();
        const auto acceptImport = program().modalAnswer;
        program().modalAnswer = [&](QDialog& dialog) {
            auto* choice = qobject_cast<PageChoiceDialog*>(&dialog);
            if (choice == nullptr)
                return acceptImport(dialog);
            dialogsShown_ << dialog.objectName();
            drawnWhenShown = choice->thumbnails().drawnCount();
            if (!ShowDialog(*choice))
                return int(QDialog::Rejected);
            firstDrawn = QTest::qWaitFor([choice] { return choice->thumbnails().IsDrawn(0); });
            // Screen after screen with Page Down, each drawn before the next,
            // more pages than are kept; then End, to the last page.
            const QListView* list = choice->pageList();
            for (int screen = 0; screen < 80; ++screen) {
                QTest::keyClick(choice->windowHandle(), Qt::Key_PageDown);
                const int current = list->currentIndex().row();
                if (!QTest::qWaitFor(
                        [choice, current] { return choice->thumbnails().IsDrawn(current); }))
                    return int(QDialog::Rejected);
            }
            QTest::keyClick(choice->windowHandle(), Qt::Key_End);
            lastDrawn = QTest::qWaitFor(
                [choice, pages] { return choice->thumbnails().IsDrawn(pages - 1); }, 20000);
            keptAtTheEnd = choice->thumbnails().keptCount();
            drawnAtTheEnd = choice->thumbnails().drawnCount();
            peak = memory.bytes();
            return int(QDialog::Accepted);
        };
        main().regions().menus.addPicture->trigger();

        QVERIFY2(program().errors.isEmpty(), qPrintable(program().errors.join('\n')));
        QCOMPARE(dialogsShown_, (QStringList{QStringLiteral("pageChoiceDialog"),
                                             QStringLiteral("pageImportDialog")}));
        QCOMPARE(drawnWhenShown, 0);
        QVERIFY(firstDrawn);
        QVERIFY(lastDrawn);
        QVERIFY(keptAtTheEnd <= PageThumbnails::kMaxKept);
        QVERIFY2(drawnAtTheEnd < pages / 4, qPrintable(QString::number(drawnAtTheEnd)));
        QVERIFY2(peak >= 0 && peak < qint64{100} * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 MiB").arg(peak / (1024 * 1024))));
        // The last page lies on its side: 842 x 595 pt at 300 dpi.
        QCOMPARE(main().session().picture().width(), 3508);
        QCOMPARE(main().session().picture().height(), 2479);
    }

    void theGapSliderDecidesWhetherAreasLeak()
    {
        program().pageSourceAnswer = PageFixture(QStringLiteral("gaps.png"));
        QRgb openSquare = 0;
        QRgb openPaper = 0;
        AcceptImport([&](PageImportDialog& dialog) {
            dialog.gapSlider()->setValue(0);
            QVERIFY(QTest::qWaitFor([&dialog] { return dialog.previewReady(); }, 20000));
            const QImage preview = dialog.preview();
            openSquare = preview.pixel(preview.width() * 710 / 900, preview.height() * 150 / 900);
            openPaper = preview.pixel(preview.width() / 2, preview.height() * 850 / 900);
            dialog.gapSlider()->setValue(9);
        });
        main().regions().menus.addPicture->trigger();
        QCOMPARE(openSquare, openPaper);
        // Written with the gaps of up to 9 px closed: the square open by 8 px
        // at the top fills alone.
        FillWith(0, {710, 150});
        QCOMPARE(Pixel({710, 150}), kRed);
        QCOMPARE(Pixel({710, 20}), kWhite);
    }

    // A scan that says its resolution shows the gap width in millimetres of
    // the paper; a page that turns into solid black points at the threshold.
    void theDialogSpeaksOfMillimetresAndOfTheThreshold()
    {
        struct Case {
            QString page;
            int threshold;
            QString gap;
            QString status;
        };
        const QString gapHint = QStringLiteral("ползунок разрывов");
        const QString thresholdHint = QStringLiteral("ползунок порога");
        for (const Case& c :
             {Case{QStringLiteral("pie_scan300.jpg"), kDefaultThreshold, QStringLiteral("2,1 мм"),
                   gapHint},
              Case{QStringLiteral("grey_disc.png"), kMaxThreshold, QString(), thresholdHint}}) {
            program().pageSourceAnswer = PageFixture(c.page);
            QString gapText;
            QString statusText;
            program().modalAnswer = [&](QDialog& dialog) {
                auto* import = qobject_cast<PageImportDialog*>(&dialog);
                if (import == nullptr)
                    return int(QDialog::Rejected);
                import->thresholdSlider()->setValue(c.threshold);
                if (!QTest::qWaitFor([import] { return import->previewReady(); }, 20000))
                    return int(QDialog::Rejected);
                gapText = import->findChild<QLabel*>(QStringLiteral("gapValue"))->text();
                statusText = import->findChild<QLabel*>(QStringLiteral("previewStatus"))->text();
                return int(QDialog::Rejected);
            };
            main().regions().menus.addPicture->trigger();
            if (!c.gap.isEmpty())
                QCOMPARE(gapText, c.gap);
            QVERIFY2(statusText.contains(c.status), qPrintable(statusText));
        }
    }

    // The template is written and listed, but the picture being left cannot
    // be saved: it stays open, with the colouring and the list place of its
    // own, so that the arrows step on from the picture on the screen.
    void aFailedSaveOfThePictureLeftKeepsItsPlaceInTheList()
    {
        FillWith(0, kInA);
        QVERIFY(QDir().mkpath(folder().file(kGuest + QStringLiteral("/areas.gif"))));
        program().pageSourceAnswer = PageFixture(QStringLiteral("shapes.png"));
        AcceptImport();
        main().regions().menus.addPicture->trigger();

        QCOMPARE(program().errors.size(), 1);
        QCOMPARE(ImgFiles(),
                 (QStringList{QStringLiteral("areas.bmp"), QStringLiteral("shapes.bmp")}));
        QCOMPARE(main().session().pictureList(),
                 (QStringList{QStringLiteral("areas.bmp"), QStringLiteral("shapes.bmp")}));
        QVERIFY(main().windowTitle().contains(QStringLiteral("areas.gif")));
        QCOMPARE(main().session().pictureIndex(), 0);
        QCOMPARE(Pixel(kInA), kRed);
    }

    void aBadSourceIsShownNamingTheFileAndNothingIsWritten()
    {
        folder().AddText(QStringLiteral("letter.png"), "Dear parents, ...\n");
        const QString letter = folder().file(QStringLiteral("letter.png"));
        program().pageSourceAnswer = letter;
        AcceptImport();
        main().regions().menus.addPicture->trigger();
        QCOMPARE(program().errors.size(), 1);
        QVERIFY(program().errors[0].contains(letter));
        QVERIFY(program().errors[0].contains(QStringLiteral("повреждён")));
        QVERIFY(dialogsShown_.isEmpty());
        QCOMPARE(ImgFiles(), QStringList{QStringLiteral("areas.bmp")});
    }

    void cancellingWritesNothingAndKeepsThePicture()
    {
        FillWith(0, kInA);
        program().pageSourceAnswer = PageFixture(QStringLiteral("shapes_q60.jpg"));
        program().modalAnswer = [](QDialog&) { return int(QDialog::Rejected); };
        main().regions().menus.addPicture->trigger();
        QCOMPARE(ImgFiles(), QStringList{QStringLiteral("areas.bmp")});
        QCOMPARE(Pixel(kInA), kRed);
        // The file dialog opens where the last page came from.
        main().regions().menus.addPicture->trigger();
        QCOMPARE(program().lastPageSourceFolder, QStringLiteral(KOL_PAGES_FIXTURES));
    }

    void theMenuLockTakesBothCommandsAway()
    {
        program().pageSourceAnswer = PageFixture(QStringLiteral("shapes.png"));
        int shown = 0;
        program().modalAnswer = [&](QDialog&) {
            ++shown;
            return int(QDialog::Rejected);
        };
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        program().Key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(shown, 1);
        program().Key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!main().regions().menus.fileMenu->menuAction()->isEnabled());
        program().Key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(shown, 1);
        QVERIFY(
            main().regions().menus.fileMenu->actions().contains(main().regions().menus.addPicture));
        // After "Открыть..." and "Мои картинки...".
        QVERIFY(
            main().regions().menus.fileMenu->actions().indexOf(main().regions().menus.addPicture) ==
            main().regions().menus.fileMenu->actions().indexOf(main().regions().menus.open) + 2);
    }
};

QTEST_MAIN(MainWindowPagesTest)
#include "pages_test.moc"
