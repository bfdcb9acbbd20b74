/*
 * Splits settings bytes into parsed lines, answers lookups by scanning them, and joins them again
 * for writing. Load and FromBytes fill lines_ through MakeLine, which reads encoding_, so the
 * encoding has to be settled before a line is parsed. Lookups go through FindSection and then
 * FindKey, and nothing is indexed. setValue changes lines in memory only; save writes what toBytes
 * joins.
 */
#include "files/ini_file.h"

#include "files/cp1251.h"
#include "files/file_messages.h"
#include "files/whole_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class IniFileTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::IniFile)
};

// Settings files are small; a bigger file is no settings file of ours.
constexpr qint64 kMaxIniFileBytes = 16 * 1024 * 1024;

// Line breaks are not in this set because FromBytes has already split them off into Line::ending.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

QByteArray TrimBlanks(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool IsAscii(const QByteArray& text)
{
    // Plain char may be signed; without the cast a byte such as 0xC0 would be negative and pass as
    // ASCII.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

bool SameName(const QString& stored, const QString& wanted)
{
    return stored.compare(wanted, Qt::CaseInsensitive) == 0;
}

QString Unquoted(QString value)
{
    // The size check keeps a lone quote character from counting as both ends of a pair. One pair
    // at most is removed.
    if (value.size() > 1 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool IsBlankLine(const QByteArray& line)
{
    return TrimBlanks(line).isEmpty();
}

} // namespace

QString IniFile::Decode(const QByteArray& bytes) const
{
    // Names are nearly always ASCII, which needs no conversion.
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    return encoding_ == IniEncoding::Utf8 ? QString::fromUtf8(bytes) : DecodeCp1251(bytes);
}

QByteArray IniFile::Encode(const QString& text) const
{
    if (encoding_ == IniEncoding::Utf8)
        return text.toUtf8();
    return EncodeCp1251(text).value_or(text.toUtf8());
}

void IniFile::ConvertToUtf8()
{
    // Set before the loop because MakeLine decodes names by encoding_, and the text handed to it
    // is already UTF-8. The lines must still be Windows-1251 on entry; a second run would garble
    // them.
    encoding_ = IniEncoding::Utf8;
    for (Line& line : lines_)
        line = MakeLine(DecodeCp1251(line.text).toUtf8(), line.ending);
}

// The structure of a line is all ASCII ("[", "]", "=", ";"), which both
// encodings share, so lines are parsed as bytes and only names are decoded.
IniFile::Line IniFile::MakeLine(QByteArray text, QByteArray ending) const
{
    Line line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    const QByteArray trimmed = TrimBlanks(line.text);
    if (trimmed.startsWith('[')) {
        // The last bracket closes the name, so text after it is ignored: "[main] ; note" has close
        // = 5 and gives "main". A line with "[" but no "]" stays Other, even if it holds "=".
        const qsizetype close = trimmed.lastIndexOf(']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = Decode(TrimBlanks(trimmed.mid(1, close - 1)));
        }
        return line;
    }
    // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c". No "=" gives -1 and a
    // leading one gives 0; both leave the line as Other.
    const qsizetype equals = trimmed.indexOf('=');
    if (trimmed.startsWith(';') || equals <= 0)
        return line;
    line.kind = Kind::Key;
    line.name = Decode(TrimBlanks(trimmed.left(equals)));
    line.value = TrimBlanks(trimmed.mid(equals + 1));
    return line;
}

IniFile IniFile::FromBytes(const QByteArray& bytes)
{
    IniFile ini;
    ini.exists_ = true;
    qsizetype start = 0;
    if (bytes.startsWith(kUtf8Mark)) {
        // Must come before the first MakeLine call. The mark itself is kept out of the lines, and
        // toBytes puts it back.
        ini.encoding_ = IniEncoding::Utf8;
        start = kUtf8Mark.size();
    }
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // Takes "\r\n" as one ending, or either character alone. For "a\r\nb", end is 1 and next
        // is 3, so the next line starts at "b". At the end of the data next equals end and the
        // ending is empty.
        qsizetype next = end;
        if (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n')
            ++next;
        ini.lines_.push_back(
            ini.MakeLine(bytes.mid(start, end - start), bytes.mid(end, next - end)));
        start = next;
    }
    return ini;
}

std::optional<IniFile> IniFile::Load(const QString& path, QString* error)
{
    if (!QFileInfo::exists(path))
        return IniFile();
    const std::optional<QByteArray> bytes = ReadWholeFile(path, error, kMaxIniFileBytes);
    if (!bytes)
        return std::nullopt;
    return FromBytes(*bytes);
}

std::optional<IniFile::Span> IniFile::FindSection(const QString& section) const
{
    // The first section of a given name wins; a later duplicate is never searched. Lines before
    // the first header belong to no span, so their keys cannot be found.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section || !SameName(lines_[i].name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && lines_[end].kind != Kind::Section)
            ++end;
        return Span{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Span& span, const QString& key) const
{
    // The first matching key in the span wins, for reading and replacing alike.
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, key))
            return i;
    return std::nullopt;
}

QString IniFile::value(const QString& section, const QString& key,
                       const QString& defaultValue) const
{
    const std::optional<Span> span = FindSection(section);
    const std::optional<std::size_t> line = span ? FindKey(*span, key) : std::nullopt;
    if (!line)
        return defaultValue.left(kMaxIniValueLength);
    // Quotes come off before the cut, so they do not count towards the limit and a long value does
    // not lose its closing quote first.
    return Unquoted(Decode(lines_[*line].value)).left(kMaxIniValueLength);
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    const std::optional<Span> span = FindSection(section);
    return span && FindKey(*span, key);
}

std::size_t IniFile::InsertLine(std::size_t at, const QByteArray& text)
{
    // New lines take the line end the file already uses; a new file gets CRLF.
    QByteArray ending = "\r\n";
    for (const Line& line : lines_)
        if (!line.ending.isEmpty()) {
            ending = line.ending;
            break;
        }
    // A last line without a line end must get one, or the new text would run on from it when the
    // lines are joined.
    if (at > 0 && lines_[at - 1].ending.isEmpty())
        lines_[at - 1].ending = ending;
    // Lines from this position on move up by one, so a Span or index taken earlier may no longer
    // fit.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), MakeLine(text, ending));
    return at;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value,
                       QString* error)
{
    // Checked before anything changes, so a refusal leaves the lines, the encoding and exists_
    // alone.
    if (value.contains(u'\r') || value.contains(u'\n'))
        return Fail(error, IniFileTexts::tr("Значение ключа %1 не записано в файл настроек: "
                                            "в нём есть перевод строки")
                               .arg(key));
    // Section and key names count as well as the value. The conversion has to precede the Encode
    // calls below, which follow encoding_.
    if (encoding_ == IniEncoding::Cp1251 &&
        !(EncodableInCp1251(section) && EncodableInCp1251(key) && EncodableInCp1251(value)))
        ConvertToUtf8();
    const QByteArray encodedValue = Encode(value);
    const QByteArray encodedKey = Encode(key);
    const QByteArray encodedSection = Encode(section);

    exists_ = true;
    std::optional<Span> span = FindSection(section);
    if (!span) {
        const std::size_t header = InsertLine(lines_.size(), '[' + encodedSection + ']');
        span = Span{header, header + 1};
    }
    if (const std::optional<std::size_t> line = FindKey(*span, key)) {
        Line& found = lines_[*line];
        // Only the key's spelling survives from the old text: "  Key = old" set to "new" becomes
        // "Key=new". The line is of kind Key, so "=" is certain to be found.
        const QByteArray stored = TrimBlanks(found.text);
        found = MakeLine(TrimBlanks(stored.left(stored.indexOf('='))) + '=' + encodedValue,
                         found.ending);
        return true;
    }
    // At the end of the section, before the blank lines that part it from the next.
    std::size_t at = span->end;
    // With the header at 0, a key at 1 and a blank line at 2, end is 3 and the new line goes in at
    // 2. The bound keeps it below the header when the section holds only blank lines.
    while (at > span->header + 1 && IsBlankLine(lines_[at - 1].text))
        --at;
    InsertLine(at, encodedKey + '=' + encodedValue);
    return true;
}

QByteArray IniFile::toBytes() const
{
    QByteArray bytes = encoding_ == IniEncoding::Utf8 ? kUtf8Mark : QByteArray();
    for (const Line& line : lines_)
        bytes += line.text + line.ending;
    return bytes;
}

bool IniFile::save(const QString& path, QString* error) const
{
    return WriteWholeFile(path, toBytes(), error);
}

} // namespace kol
