// Saves that must keep working whatever the program folder holds, and the
// way out when one cannot: long template names, symlinks, folders that cannot
// be written at closing.
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

using namespace kol;
using namespace kol::test;

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MainWindowSavingTest : public MainWindowTestCase {
    Q_OBJECT

private:
    // A step, and the background write of the picture left.
    void Next()
    {
        ClickOn(main().regions().topBar.next);
        main().FinishBackgroundWrites();
    }
    void Previous()
    {
        ClickOn(main().regions().topBar.previous);
        main().FinishBackgroundWrites();
    }

private slots:
    void init() { NewFolder(); }
    void cleanup() { Stop(); }

    // A template named with 125 Russian letters: every save works, not only
    // the first, so leaving the picture, coming back and closing all go on.
    void aTemplateWithALongNameIsSavedAtEveryStep()
    {
        const QString name = QString(125, u'ж');
        folder().AddFixture(QStringLiteral("areas.bmp"), QStringLiteral("Img/") + name + ".bmp");
        folder().Add(Fixture::kRing);
        Start();
        FillWith(0, kInA);
        Next();
        Previous();
        QCOMPARE(Pixel(kInA), kRed);
        FillWith(0, kInC);
        Next();
        Previous();
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(Pixel(kInC), kRed);
        QVERIFY(program().Close());
        QCOMPARE(program().closeQuestions, QStringList());
    }

    // The guest's coloured copy is a symlink to a picture elsewhere: the
    // save replaces the link and the picture elsewhere stays as it was.
    void aSaveReplacesASymlinkAndLeavesItsTargetAlone()
    {
        folder().Add(Fixture::kAreas);
        folder().Add(Fixture::kRing);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("family.gif"));
        QVERIFY(QFile::copy(FixturePath(QStringLiteral("ring.gif")), target));
        const QByteArray before = ReadFile(target);
        QDir().mkpath(folder().file(kGuest));
        QVERIFY(QFile::link(target, folder().file(kGuest + QStringLiteral("/areas.gif"))));

        Start();
        FillWith(0, kInA);
        Next();
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(ReadFile(target), before);
        QVERIFY(!QFileInfo(folder().file(kGuest + QStringLiteral("/areas.gif"))).isSymLink());
        QCOMPARE(PixelInFile(folder().file(kGuest + QStringLiteral("/areas.gif")), kInA), kRed);
    }

    void aFailedSaveAtClosingOffersToCloseWithoutSaving_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder in the coloured copy's place") << QStringLiteral("folder");
        QTest::newRow("a file in the user folder's place") << QStringLiteral("file");
        QTest::newRow("a link to a folder elsewhere in the user folder's place")
            << QStringLiteral("link");
        if (::geteuid() != 0)
            QTest::newRow("a user folder without write rights") << QStringLiteral("rights");
    }

    // "Отмена" keeps the window open with the colouring; "Закрыть без
    // сохранения" closes it all the same, with the settings written.
    void aFailedSaveAtClosingOffersToCloseWithoutSaving()
    {
        QFETCH(QString, how);
        folder().Add(Fixture::kAreas);
        Start();
        FillWith(0, kInA);
        const QString userFolder = folder().file(kGuest);
        // The working copy is written on a thread of its own; the user folder
        // is spoilt once it is there, so that only the closing meets it.
        QVERIFY(WaitFor([&] { return folder().Exists(kGuest + QStringLiteral("/TempFile.bmp")); }));
        if (how == QStringLiteral("folder")) {
            QDir().mkpath(userFolder + QStringLiteral("/areas.gif"));
        } else if (how == QStringLiteral("file")) {
            QDir(userFolder).removeRecursively();
            folder().AddText(kGuest, "not a folder");
        } else if (how == QStringLiteral("link")) {
            QDir(userFolder).removeRecursively();
            QVERIFY(QFile::link(elsewhere_.path(), userFolder));
        } else {
            QFile::setPermissions(userFolder, QFile::ReadOwner | QFile::ExeOwner);
        }

        program().closeWithoutSavingAnswer = false;
        QVERIFY(!program().Close());
        QCOMPARE(program().closeQuestions.size(), 1);
        QVERIFY2(program().closeQuestions[0].contains(QStringLiteral("areas.gif")),
                 qPrintable(program().closeQuestions[0]));
        QVERIFY(main().isVisible());
        QCOMPARE(Pixel(kInA), kRed);

        program().closeWithoutSavingAnswer = true;
        QVERIFY(program().Close());
        QCOMPARE(program().closeQuestions.size(), 2);
        QCOMPARE(program().errors, QStringList());
        QVERIFY(folder().Read(QStringLiteral("Img/sys.ini")).contains("Name="));
        QFile::setPermissions(userFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QDir(elsewhere_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A user folder that is a link to a folder elsewhere at the start: the
    // picture opens, the working copy is refused once with the reason, and
    // leaving the picture is stopped by its save, so that nothing is ever
    // written there.
    void aLinkInTheUserFoldersPlaceTakesNoWritesAndSaysWhy()
    {
        folder().Add(Fixture::kAreas);
        folder().Add(Fixture::kRing);
        QVERIFY(QFile::link(elsewhere_.path(), folder().file(kGuest)));
        Start();
        main().FinishBackgroundWrites();
        QCOMPARE(program().errors.size(), 1);
        QVERIFY2(program().errors[0].contains(QStringLiteral("TempFile.bmp")) &&
                     program().errors[0].contains(QStringLiteral("вместо папки стоит ссылка")),
                 qPrintable(program().errors[0]));
        FillWith(0, kInA);
        QCOMPARE(Pixel(kInA), kRed);
        Next();
        QCOMPARE(program().errors.size(), 2);
        QVERIFY(program().errors[1].contains(QStringLiteral("areas.gif")));
        QCOMPARE(Pixel(kInA), kRed);
        program().closeWithoutSavingAnswer = true;
        QVERIFY(program().Close());
        QCOMPARE(QDir(elsewhere_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

private:
    QTemporaryDir elsewhere_;
};

QTEST_MAIN(MainWindowSavingTest)
#include "saving_test.moc"
