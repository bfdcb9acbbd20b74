#include "row_workers.h"

#include <algorithm>
#include <utility>

namespace kol {
namespace {

// More helpers than this gain nothing on the window's paint, which soon waits
// for memory rather than for the processor.
constexpr int kMostHelpers = 3;

// Each taker gets a few parts, so that one that starts late takes fewer.
constexpr int kPartsPerTaker = 4;

} // namespace

RowWorkers& RowWorkers::Shared()
{
    static RowWorkers workers(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers));
    return workers;
}

RowWorkers::RowWorkers(int helpers)
{
    for (int i = 0; i < helpers; ++i)
        threads_.emplace_back([this] { Help(); });
}

RowWorkers::~RowWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void RowWorkers::Run(int begin, int end, int minimumRows, const std::function<void(int, int)>& rows)
{
    if (begin >= end)
        return;
    const int count = end - begin;
    const int parts =
        std::clamp(count / std::max(minimumRows, 1), 1, (helpers() + 1) * kPartsPerTaker);
    if (parts == 1 || threads_.empty()) {
        rows(begin, end);
        return;
    }
    std::unique_lock lock(mutex_);
    rows_ = &rows;
    begin_ = begin;
    end_ = end;
    partRows_ = (count + parts - 1) / parts;
    parts_ = (count + partRows_ - 1) / partRows_;
    nextPart_ = 0;
    unfinished_ = parts_;
    ++round_;
    wake_.notify_all();
    TakeParts(lock);
    finished_.wait(lock, [this] { return unfinished_ == 0; });
    rows_ = nullptr;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void RowWorkers::TakeParts(std::unique_lock<std::mutex>& lock)
{
    while (nextPart_ < parts_) {
        const int first = begin_ + nextPart_++ * partRows_;
        const int last = std::min(first + partRows_, end_);
        const std::function<void(int, int)>& rows = *rows_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            rows(first, last);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_)
            failure_ = failure;
        if (--unfinished_ == 0)
            finished_.notify_all();
    }
}

void RowWorkers::Help()
{
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_)
            return;
        seen = round_;
        TakeParts(lock);
    }
}

} // namespace kol
