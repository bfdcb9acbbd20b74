#include "files/template_list.h"

#include <QDir>

#include <algorithm>

namespace kol {

namespace {

QStringList SortedEntries(const QDir& folder, const QString& pattern)
{
    // Every kind of entry, hidden and system ones too, the pattern matched in
    // any letter case: templates copied from elsewhere are often "CAR.BMP".
    const QDir::Filters kinds =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList names = folder.entryList({pattern}, kinds, QDir::Unsorted);
    // Plain character order: the same on every machine, whatever the locale.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QStringList ScanTemplates(const QString& imgFolder, int maxNames)
{
    const QDir folder(imgFolder);
    QStringList names;
    if (maxNames <= 0 || !folder.exists())
        return names;
    for (const QString& pattern : {QStringLiteral("*.bmp"), QStringLiteral("*.gif")}) {
        const QStringList found = SortedEntries(folder, pattern);
        const qsizetype room = maxNames - names.size();
        names.append(found.mid(0, std::min(room, found.size())));
    }
    return names;
}

} // namespace kol
