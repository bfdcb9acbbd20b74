/*
 * Turns the text of the picture list into entries, stopping at the first bad line. The reader
 * drops blank and comment lines, a helper checks each remaining line on its own, and the reader
 * alone catches repeats through the names met so far. An error discards the entries already read.
 */
#include "picture_list.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace kol {

namespace {

std::optional<PictureEntry> ParseLine(const QString& line)
{
    const QStringList words =
        line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() != 2)
        return std::nullopt;
    // The name becomes part of file names, so dots, slashes and capitals are refused.
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9_]+$"));
    const std::optional<TemplateKind> kind = ParseTemplateKind(words[1]);
    if (!kind || !plainName.match(words[0]).hasMatch())
        return std::nullopt;
    return PictureEntry{words[0], *kind};
}

} // namespace

std::optional<QList<PictureEntry>> ReadPictureList(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QList<PictureEntry> entries;
    QSet<QString> names;
    QTextStream in(&file);
    // Skipped lines are counted too, so the number matches the file's own lines.
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const std::optional<PictureEntry> entry = ParseLine(line);
        if (!entry || names.contains(entry->name)) {
            *error = QStringLiteral("%1:%2: expected a new \"<name> <bmp8|bmp1|bmp24|gif>\"")
                         .arg(path)
                         .arg(number);
            return std::nullopt;
        }
        names.insert(entry->name);
        entries.append(*entry);
    }
    return entries;
}

} // namespace kol
