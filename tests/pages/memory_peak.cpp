#include "memory_peak.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace kol::test {
namespace {

qint64 StatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("%1:\\s+(\\d+) kB").arg(QLatin1String(field)));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

} // namespace

MemoryPeak::MemoryPeak()
{
    // Writing 5 to clear_refs puts the peak back to what is held now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly) && clear.write("5") == 1)
        start_ = StatusBytes("VmRSS");
}

qint64 MemoryPeak::bytes() const
{
    // The kernel sums each thread's count now and then, so the peak can read
    // a little below the memory read just after it was put back.
    const qint64 peak = StatusBytes("VmHWM");
    return peak < 0 ? -1 : std::max<qint64>(0, peak - start_);
}

} // namespace kol::test
