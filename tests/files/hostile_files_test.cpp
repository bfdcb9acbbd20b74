#include "file_test_support.h"
#include "files/picture_opening.h"
#include "files/whole_file.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Special files where a picture or the settings should be: none may block the
// program, fill its memory or be read beyond the size bound.
namespace kol {
namespace {

using test::ProgramFolder;

const QString kGuest = QStringLiteral("Гость");
constexpr qint64 kBound = 1024 * 1024;

void MakeFifo(const QString& path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

// Counts every open of a file while it lives.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN), 0);
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool opened() const
    {
        char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
};

// Should the code under test open the FIFO for reading after all, it would
// wait for a writer for ever. After a few seconds this plays the writer, so
// that such a fault fails the test instead of hanging it.
class FifoUnblocker {
public:
    explicit FifoUnblocker(const QString& path)
        : path_(QFile::encodeName(path)), thread_([this] { Run(); })
    {
    }
    ~FifoUnblocker()
    {
        done_ = true;
        thread_.join();
    }
    FifoUnblocker(const FifoUnblocker&) = delete;
    FifoUnblocker& operator=(const FifoUnblocker&) = delete;

private:
    void Run()
    {
        const auto start = std::chrono::steady_clock::now();
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
                continue;
            // Succeeds only while a reader waits; closing it gives that reader its end.
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
    }

    const QByteArray path_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// The bytes this process has read from files so far.
qint64 BytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

TEST(ReadWholeFile, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    MakeFifo(fifo);
    QFile::link("/dev/zero", dir.filePath("zero"));
    QFile::link("/proc/self/status", dir.filePath("status"));
    QFile::link(fifo, dir.filePath("to_fifo"));
    const OpenWatch watch(fifo);
    const FifoUnblocker unblocker(fifo);

    for (const QString& path :
         {fifo, dir.filePath("to_fifo"), dir.filePath("zero"), QStringLiteral("/dev/null"),
          dir.filePath("status"), QStringLiteral("/proc/self/smaps")}) {
        QString error;
        EXPECT_FALSE(ReadWholeFile(path, &error, kBound)) << path.toStdString();
        EXPECT_TRUE(error.contains(path) && error.contains("это не обычный файл"))
            << error.toStdString();
    }
    EXPECT_FALSE(watch.opened());
}

TEST(ReadWholeFile, RegularFilesUpToTheBound)
{
    QTemporaryDir dir;
    test::WriteBytes(dir.filePath("full"), QByteArray(1000, 'x'));
    test::WriteBytes(dir.filePath("empty"), QByteArray());
    QFile::link(dir.filePath("full"), dir.filePath("link"));
    EXPECT_EQ(ReadWholeFile(dir.filePath("full"), nullptr, 1000), QByteArray(1000, 'x'));
    EXPECT_EQ(ReadWholeFile(dir.filePath("link"), nullptr, 1000), QByteArray(1000, 'x'));
    EXPECT_EQ(ReadWholeFile(dir.filePath("empty"), nullptr, 1000), QByteArray());
    QString error;
    EXPECT_FALSE(ReadWholeFile(dir.filePath("full"), &error, 999));
    EXPECT_TRUE(error.contains("файл слишком велик")) << error.toStdString();
    EXPECT_FALSE(ReadWholeFile(dir.filePath("missing"), &error, 999));
    EXPECT_TRUE(error.contains("файл не найден")) << error.toStdString();
    EXPECT_FALSE(ReadWholeFile(dir.path(), &error, 999));
    EXPECT_TRUE(error.contains("это папка")) << error.toStdString();
}

// A file below /proc says it holds nothing and gives much more: one byte more
// than it says is all that is read.
TEST(ReadWholeFile, AFileHoldingMoreThanItsSizeIsReadOneByteFurther)
{
    QTemporaryDir dir;
    QFile::link("/proc/self/smaps", dir.filePath("smaps.bmp"));
    const qint64 before = BytesReadSoFar();
    ASSERT_GE(before, 0);
    EXPECT_FALSE(ReadWholeFile(dir.filePath("smaps.bmp"), nullptr, kBound));
    // The first look at the count is counted too: a few hundred bytes.
    EXPECT_LT(BytesReadSoFar() - before, 4096);
}

// A FIFO among the templates, a template that links to /dev/zero or to a file
// below /proc: the opening fails at once with a reason, and the FIFO is
// never opened.
TEST(OpenPictureFile, SpecialFilesAreFailedOpenings)
{
    ProgramFolder folder;
    const QString fifo = folder.Path("Img/aaa.bmp");
    MakeFifo(fifo);
    QFile::link("/dev/zero", folder.Path("Img/zero.bmp"));
    QFile::link("/proc/self/pagemap", folder.Path("Img/pagemap.gif"));
    const OpenWatch watch(fifo);
    const FifoUnblocker unblocker(fifo);

    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"aaa.bmp", "это не обычный файл"},
        {"zero.bmp", "это не обычный файл"},
        // Reading it in one byte is refused by the kernel itself.
        {"pagemap.gif", ""},
    };
    for (const auto& c : cases) {
        const QString path = folder.Path(QStringLiteral("Img/") + c.name);
        QString error;
        EXPECT_FALSE(OpenPictureFile(path, {folder.path(), kGuest}, &error)) << c.name;
        EXPECT_TRUE(error.contains(path) && error.contains(c.reason)) << error.toStdString();
    }
    EXPECT_FALSE(watch.opened());
    EXPECT_FALSE(QFile::exists(folder.Path(kGuest + "/TempFile.bmp")));
}

// The two helpers below serve only the test that the sanitizer builds skip.
#if !defined(__SANITIZE_ADDRESS__) && !defined(KOL_THREAD_SANITIZER)
// The size of this process's address space, in bytes.
rlim_t AddressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
    return 0;
}

// Whether the opening fails for want of memory when the process may grow by
// no more than 64 MiB.
bool FailsForWantOfMemory(const QString& path, const QString& programFolder)
{
    const rlim_t bound = AddressSpaceInUse() + 64 * 1024 * 1024;
    const rlimit limit{bound, bound};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    QString error;
    const bool opened = OpenPictureFile(path, {programFolder, kGuest}, &error).has_value();
    return !opened && error.contains("не хватает памяти");
}
#endif

// The GIF's screen is 8192 x 8192, which the size bound allows, but the
// process may not take the 256 MiB the picture needs: the opening fails with
// a reason instead of ending the program. Run in a child process with a bound
// on its address space, which the sanitizers' own huge mappings do not bear;
// ThreadSanitizer moreover ends the program where an allocation fails.
TEST(OpenPictureFile, OutOfMemoryIsAFailedOpening)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address space bound does not work under AddressSanitizer";
#elif defined(KOL_THREAD_SANITIZER)
    GTEST_SKIP() << "ThreadSanitizer ends the program instead of failing an allocation";
#else
    ProgramFolder folder;
    QByteArray gif = test::ReadFixture("transparent.gif");
    // The logical screen's width and height, little-endian at bytes 6 and 8.
    for (const int at : {6, 8}) {
        gif[at] = 0x00;
        gif[at + 1] = 0x20;
    }
    test::WriteBytes(folder.Path("Img/big.gif"), gif);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(FailsForWantOfMemory(folder.Path("Img/big.gif"), folder.path()) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace kol
