#include "row_workers.h"

#include <algorithm>
#include <utility>

namespace kol {
namespace {

// More helpers than this gain nothing on the window's paint, which soon waits
// for memory rather than for the processor.
constexpr int kMostHelpers = 3;

// Parts are small, so that a helper that loses its processor in the middle of
// one holds up little, but not so many that taking them costs anything.
constexpr int kMostParts = 64;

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
        const std::lock_guard lock(roundMutex_);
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
    const int partRows = std::max({minimumRows, 1, (count + kMostParts - 1) / kMostParts});
    if (partRows >= count || threads_.empty() || sharing_.exchange(true)) {
        rows(begin, end);
        return;
    }
    // The next caller may share again however this work ends.
    struct SharingEnds {
        std::atomic<bool>& sharing;
        ~SharingEnds() { sharing = false; }
    } ends{sharing_};
    Share(begin, end, partRows, rows);
}

// Opens the work to the helpers, takes parts until none is left and waits
// for those that helpers took.
void RowWorkers::Share(int begin, int end, int partRows, const std::function<void(int, int)>& rows)
{
    rows_ = &rows;
    begin_ = begin;
    end_ = end;
    partRows_ = partRows;
    parts_ = (end - begin + partRows - 1) / partRows;
    nextPart_ = 0;
    open_ = true;
    {
        const std::lock_guard lock(roundMutex_);
        ++round_;
    }
    wake_.notify_all();
    TakeParts();
    open_ = false;
    while (joined_ != 0)
        std::this_thread::yield();
    rows_ = nullptr;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void RowWorkers::TakeParts()
{
    for (int part = nextPart_++; part < parts_; part = nextPart_++) {
        const int first = begin_ + part * partRows_;
        const int last = std::min(first + partRows_, end_);
        try {
            (*rows_)(first, last);
        } catch (...) {
            const std::lock_guard lock(failureMutex_);
            if (!failure_)
                failure_ = std::current_exception();
        }
    }
}

void RowWorkers::Help()
{
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(roundMutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_)
                return;
            seen = round_;
        }
        // Counted in before looking, so that the caller, which closes the
        // work before it waits for those counted in, cannot miss this one.
        ++joined_;
        if (open_)
            TakeParts();
        --joined_;
    }
}

} // namespace kol
