/*
 * Supplies translatable Russian phrases telling why a page cannot be read, looked up at each call
 * so they follow the translators then installed.
 */
#include "pages/page_reasons.h"

#include <QCoreApplication>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class PageReasonTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::PageReasons)
};

} // namespace

QString UnsupportedKindReason()
{
    return PageReasonTexts::tr("такой вид картинки не поддерживается");
}

QString PageNeedsTooMuchMemoryReason(qint64 width, qint64 height, qint64 maxBytes)
{
    // Each arg() fills the lowest-numbered marker left, so width, height and limit must keep this
    // order; the division drops remainders, showing 1,572,864 bytes as 1.
    return PageReasonTexts::tr("рисунок %1 x %2 слишком велик: чтобы его прочитать, нужно больше "
                               "%3 МБ памяти")
        .arg(width)
        .arg(height)
        .arg(maxBytes / (1024 * 1024));
}

QString TooComplexDrawingReason()
{
    return PageReasonTexts::tr("слишком сложный рисунок");
}

QString DamagedDrawingReason()
{
    return PageReasonTexts::tr("рисунок SVG повреждён");
}

} // namespace kol
