#include "pages/page_reasons.h"

namespace kol {

QString UnsupportedKindReason()
{
    return QStringLiteral("такой вид картинки не поддерживается");
}

QString PageNeedsTooMuchMemoryReason(qint64 width, qint64 height, qint64 maxBytes)
{
    return QStringLiteral("рисунок %1 x %2 слишком велик: чтобы его прочитать, нужно больше "
                          "%3 МБ памяти")
        .arg(width)
        .arg(height)
        .arg(maxBytes / (1024 * 1024));
}

QString TooComplexDrawingReason()
{
    return QStringLiteral("слишком сложный рисунок");
}

QString DamagedDrawingReason()
{
    return QStringLiteral("рисунок SVG повреждён");
}

} // namespace kol
