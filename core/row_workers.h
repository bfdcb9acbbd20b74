#pragma once

#include <atomic>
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
//
// The rows are taken in small parts from a shared counter, by the calling
// thread as much as by the helpers, so that the work never waits for a
// helper the machine does not give a processor soon: a helper that wakes
// late only finds that no part is left, and the caller waits at most for the
// parts that helpers have begun. The caller never sleeps for them either; it
// yields until they are done.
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
    // [begin, end), each part at least minimumRows long but the last, and
    // returns when all of them are done. Parts run at the same time: rows()
    // must only write what belongs to its own rows. An exception thrown by a
    // part reaches the caller once every part has ended. Work is shared by
    // one caller at a time: a call made while another thread's work (or, from
    // inside a part, its own) is running does all its rows itself.
    void Run(int begin, int end, int minimumRows, const std::function<void(int, int)>& rows);

    int helpers() const { return static_cast<int>(threads_.size()); }

private:
    void Help();
    void Share(int begin, int end, int partRows, const std::function<void(int, int)>& rows);
    void TakeParts();

    std::vector<std::thread> threads_;
    // Whether a caller's work is being shared.
    std::atomic<bool> sharing_{false};
    // Counts the pieces of work; helpers sleep until it changes.
    std::mutex roundMutex_;
    std::condition_variable wake_;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
    // Whether helpers may join the work at hand, and how many are in it.
    std::atomic<bool> open_{false};
    std::atomic<int> joined_{0};
    // The work at hand, written before it is opened.
    const std::function<void(int, int)>* rows_ = nullptr;
    int begin_ = 0;
    int end_ = 0;
    int partRows_ = 0;
    int parts_ = 0;
    std::atomic<int> nextPart_{0};
    std::mutex failureMutex_;
    std::exception_ptr failure_;
};

} // namespace kol
