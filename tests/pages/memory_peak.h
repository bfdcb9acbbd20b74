#pragma once

#include <QtGlobal>

// How much memory a piece of work took at its most, as Linux counts the
// memory a process holds (VmRSS), with the peak (VmHWM) put back to the
// present when the piece starts.
namespace kol::test {

class MemoryPeak {
public:
    MemoryPeak();

    // The peak could not be put back (no /proc, an old kernel).
    bool valid() const { return start_ >= 0; }
    // The most the process has held since it started, less what it held
    // then; -1 when it cannot be read.
    qint64 bytes() const;
    qint64 mebibytes() const { return bytes() / (1024 * 1024); }

private:
    qint64 start_ = -1;
};

} // namespace kol::test
