// The child's folder on a small file system that fills up: a step to the next
// picture whose save cannot reach the disk brings the coloured picture back,
// and nothing that follows the step loses it either. The file system is a
// real one, a tmpfs mounted for the test, so the writes fail as on a full
// disk; where mounting is not permitted the tests are skipped.
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace kol;
using namespace kol::test;

namespace {

// A tmpfs of a few hundred KB mounted on a folder, which a file of zeros fills
// to the last byte.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder) : folder_(folder)
    {
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder);
        mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=256k") == 0;
        if (!mounted_)
            failure_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString failure() const { return failure_; }

    // Writes zeros until the file system has no room left.
    bool Fill()
    {
        const int fd = ::open(QFile::encodeName(Filler()).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, '\0');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void Free() { QFile::remove(Filler()); }

private:
    QString Filler() const { return folder_ + QStringLiteral("/filler"); }

    QString folder_;
    bool mounted_ = false;
    QString failure_;
};

const QString kFirstCaption = QStringLiteral("Колорашка v1.2   -   файл:  areas.gif   (90 x 60)");

} // namespace

class MainWindowFullDiskTest : public MainWindowTestCase {
    Q_OBJECT

private:
    // The guest's folder on a small file system of its own.
    void MountGuestFolder()
    {
        disk_ = std::make_unique<SmallFileSystem>(folder().file(kGuest));
        if (!disk_->mounted())
            QSKIP(qPrintable(QStringLiteral("a small file system could not be mounted for "
                                            "the child's folder (mounting needs root): ") +
                             disk_->failure()));
    }
    // The first picture coloured in two areas, then the disk filled.
    void ColourTwoAreasAndFillTheDisk()
    {
        Start();
        main().FinishBackgroundWrites();
        QCOMPARE(program().errors, QStringList());
        FillWith(0, kInA);
        Select(1);
        second_ = main().session().selectedColour();
        program().Click(At(kInC), Qt::LeftButton);
        QCOMPARE(main().session().undo().UndoIndex(), 2);
        QVERIFY(disk_->Fill());
    }
    // The one message: the coloured copy could not be written for want of room.
    void VerifyToldOnce(const QStringList& messages)
    {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("areas.gif")) &&
                     messages[0].contains(QStringLiteral("на диске нет места")),
                 qPrintable(messages[0]));
    }
    // The first picture on the screen as the child left it, with its undo ring.
    void VerifyColouredPictureBack()
    {
        QCOMPARE(main().windowTitle(), kFirstCaption);
        QCOMPARE(main().session().currentFile(),
                 folder().file(kGuest + QStringLiteral("/areas.gif")));
        QCOMPARE(main().session().pictureIndex(), 0);
        QCOMPARE(main().session().picture().width(), 90);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(Pixel(kInC), second_);
        QCOMPARE(main().session().undo().UndoIndex(), 2);
        QVERIFY(main().regions().menus.undo->isEnabled());
    }

private slots:
    void init() { NewFolder({Fixture::kAreas, Fixture::kRing}); }
    void cleanup()
    {
        if (program_)
            program().closeWithoutSavingAnswer = true;
        program_.reset();
        disk_.reset();
        Stop();
    }

    // The step shows the next picture; the save of the one left fails when
    // it is written, and the coloured picture comes back with the reason.
    // Once there is room again the same step goes on and keeps the colouring.
    void aStepWhoseSaveFindsTheDiskFullComesBackToTheColouredPicture()
    {
        MountGuestFolder();
        ColourTwoAreasAndFillTheDisk();
        ClickOn(main().regions().topBar.next);
        QVERIFY(WaitFor([this] { return !program().errors.isEmpty(); }));
        main().FinishBackgroundWrites();
        VerifyToldOnce(program().errors);
        VerifyColouredPictureBack();
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pixel(kInC), kWhite);
        program().Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Pixel(kInC), second_);

        disk_->Free();
        ClickOn(main().regions().topBar.next);
        main().FinishBackgroundWrites();
        QCOMPARE(program().errors.size(), 1);
        QCOMPARE(main().session().pictureIndex(), 1);
        QCOMPARE(main().session().picture().width(), 60);
        const QString saved = folder().file(kGuest + QStringLiteral("/areas.gif"));
        QCOMPARE(PixelInFile(saved, kInA), kRed);
        QCOMPARE(PixelInFile(saved, kInC), second_);
    }

    void whatFollowsTheStepBeforeItsFailureIsToldWaitsForIt_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a step back to it") << QStringLiteral("next");
        QTest::newRow("a click on the new picture") << QStringLiteral("click");
        QTest::newRow("Ctrl+S") << QStringLiteral("save");
        QTest::newRow("Открыть...") << QStringLiteral("open");
        QTest::newRow("closing") << QStringLiteral("close");
    }

    // Whatever comes straight after the step, before the failed write has
    // been told, waits for that write: the picture left comes back with the
    // reason, told once, and what came after does nothing more.
    void whatFollowsTheStepBeforeItsFailureIsToldWaitsForIt()
    {
        QFETCH(QString, what);
        MountGuestFolder();
        ColourTwoAreasAndFillTheDisk();
        folder().AddFixture(QStringLiteral("ring.gif"), QStringLiteral("elsewhere.gif"));
        program().openAnswer = folder().file(QStringLiteral("elsewhere.gif"));
        // The step and what follows it run before the window takes any news
        // of the write: a click would let the news in between.
        main().GoToPicture(1);
        if (what == QStringLiteral("next")) {
            main().GoToPicture(0);
        } else if (what == QStringLiteral("click")) {
            program().Click(At(QPoint(30, 5)), Qt::LeftButton);
        } else if (what == QStringLiteral("save")) {
            program().Key(Qt::Key_S, Qt::ControlModifier);
        } else if (what == QStringLiteral("open")) {
            main().regions().menus.open->trigger();
        } else {
            program().closeWithoutSavingAnswer = false;
            QVERIFY(!program().Close());
        }
        main().FinishBackgroundWrites();
        VerifyToldOnce(program().errors + program().closeQuestions);
        VerifyColouredPictureBack();
        QCOMPARE(program().lastOpenFolder, QString());
        QVERIFY(main().isVisible());
    }

    // Steps in a row do not wait for the write of the first picture left;
    // when it fails, the window comes back to it from the pictures stepped
    // over, unchanged, and says so once.
    void stepsInARowComeBackToTheColouredPictureFromFurtherOn()
    {
        folder().AddFixture(QStringLiteral("areas.bmp"), QStringLiteral("Img/areas2.bmp"));
        MountGuestFolder();
        ColourTwoAreasAndFillTheDisk();
        main().GoToPicture(1);
        main().GoToPicture(2);
        QVERIFY(WaitFor([this] { return !program().errors.isEmpty(); }));
        main().FinishBackgroundWrites();
        VerifyToldOnce(program().errors);
        VerifyColouredPictureBack();

        disk_->Free();
        ClickOn(main().regions().topBar.next);
        main().FinishBackgroundWrites();
        QCOMPARE(program().errors.size(), 1);
        QCOMPARE(main().session().pictureIndex(), 1);
        QCOMPARE(PixelInFile(folder().file(kGuest + QStringLiteral("/areas.gif")), kInA), kRed);
    }

    // A working copy that cannot be written loses nothing: the picture opens
    // all the same and keeps its colouring once there is room for it.
    void aWorkingCopyThatFindsTheDiskFullLosesNothing()
    {
        MountGuestFolder();
        QVERIFY(disk_->Fill());
        Start();
        main().FinishBackgroundWrites();
        QCOMPARE(program().errors.size(), 1);
        QVERIFY2(program().errors[0].contains(QStringLiteral("TempFile.bmp")) &&
                     program().errors[0].contains(QStringLiteral("на диске нет места")),
                 qPrintable(program().errors[0]));
        QCOMPARE(main().windowTitle(), kFirstCaption);
        FillWith(0, kInA);
        QCOMPARE(Pixel(kInA), kRed);

        disk_->Free();
        ClickOn(main().regions().topBar.next);
        ClickOn(main().regions().topBar.previous);
        main().FinishBackgroundWrites();
        QCOMPARE(program().errors.size(), 1);
        QCOMPARE(main().session().pictureIndex(), 0);
        QCOMPARE(Pixel(kInA), kRed);
    }

private:
    std::unique_ptr<SmallFileSystem> disk_;
    Colour second_ = kNoColour;
};

QTEST_MAIN(MainWindowFullDiskTest)
#include "full_disk_test.moc"
