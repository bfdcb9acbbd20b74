#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kol {

// A few threads that share the rows of one large piece of work with the
// calling thread, such as painting a whole picture into the window after an
// opening or an undo. The threads are started once and then sleep between
// pieces of work.
class RowWorkers {
public:
    // The workers of the program: as many helpers as there are further
    // processor cores, at most three.
    static RowWorkers& Shared();

    explicit RowWorkers(int helpers);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    // Calls rows(first, end) on disjoint parts that together cover
    // [begin, end), each part at least minimumRows long, and returns when all
    // of them are done. The calling thread takes parts too, so that the work
    // goes on while the helpers wake up. Parts run at the same time: rows()
    // must only write what belongs to its own rows. An exception thrown by a
    // part reaches the caller once every part has ended. One thread at a time
    // may run work, and never from inside a part.
    void Run(int begin, int end, int minimumRows, const std::function<void(int, int)>& rows);

    int helpers() const { return static_cast<int>(threads_.size()); }

private:
    void Help();
    // Takes parts of the current work until none are left; called with the lock held.
    void TakeParts(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    std::uint64_t round_ = 0;
    // The work at hand.
    const std::function<void(int, int)>* rows_ = nullptr;
    int begin_ = 0;
    int end_ = 0;
    int partRows_ = 0;
    int nextPart_ = 0;
    int parts_ = 0;
    int unfinished_ = 0;
    std::exception_ptr failure_;
};

} // namespace kol
