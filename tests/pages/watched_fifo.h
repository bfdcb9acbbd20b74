#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A FIFO that a test hands to code which must never read it. A thread of its
// own looks, over and over, whether anyone holds its reading end (a writer
// that does not block can open a FIFO only then); whoever does is noted and
// let go at once with an end of file, so that such a test fails instead of
// hanging for ever.
namespace kol::test {

class WatchedFifo {
public:
    enum class Place {
        kAtPath, // the FIFO at `path`
        kStdin,  // and the program's standard input its writing end, so
                 // that /dev/stdin opens at once and its reading blocks
    };
    WatchedFifo(const QString& path, Place place);
    ~WatchedFifo();
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool made() const { return made_; }
    // Someone opened the FIFO for reading.
    bool opened() const { return opened_; }

private:
    void Watch();

    QString path_;
    Place place_;
    bool made_ = false;
    int savedStdin_ = -1;
    std::atomic<bool> opened_{false};
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

} // namespace kol::test
