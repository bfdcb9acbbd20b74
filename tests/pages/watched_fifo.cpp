#include "watched_fifo.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kol::test {

WatchedFifo::WatchedFifo(const QString& path, Place place) : path_(path), place_(place)
{
    const QByteArray name = QFile::encodeName(path_);
    if (::mkfifo(name.constData(), 0600) != 0)
        return;
    if (place_ == Place::kStdin) {
        // A writing end opens without blocking only while a reading end is
        // open; the reading end is closed again at once.
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        savedStdin_ = ::dup(STDIN_FILENO);
        if (reader < 0 || writer < 0 || savedStdin_ < 0 || ::dup2(writer, STDIN_FILENO) < 0)
            return;
        ::close(writer);
        ::close(reader);
    }
    made_ = true;
    watcher_ = std::thread([this] { Watch(); });
}

WatchedFifo::~WatchedFifo()
{
    stop_ = true;
    if (watcher_.joinable())
        watcher_.join();
    if (savedStdin_ >= 0) {
        ::dup2(savedStdin_, STDIN_FILENO);
        ::close(savedStdin_);
    }
    QFile::remove(path_);
}

void WatchedFifo::Watch()
{
    const QByteArray name = QFile::encodeName(path_);
    while (!stop_) {
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            opened_ = true;
            // The reader woke up when this writer came; with every writer
            // gone its read ends. Standard input was one of them.
            ::close(writer);
            if (place_ == Place::kStdin) {
                const int nothing = ::open("/dev/null", O_WRONLY);
                ::dup2(nothing, STDIN_FILENO);
                ::close(nothing);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace kol::test
