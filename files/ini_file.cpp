#include "files/ini_file.h"

#include "files/cp1251.h"
#include "files/file_messages.h"
#include "files/whole_file.h"

#include <QFileInfo>

namespace kol {

namespace {

// Settings files are small; a bigger file is no settings file of ours.
constexpr qint64 kMaxIniFileBytes = 16 * 1024 * 1024;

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

// The structure of a line is all ASCII ("[", "]", "=", ";"), which
// Windows-1251 shares, so lines are parsed as bytes and only names and
// values are decoded.
struct ParsedLine {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    QByteArray name;
    QByteArray value;
};

ParsedLine Parse(const QByteArray& line)
{
    const QByteArray text = TrimBlanks(line);
    ParsedLine parsed;
    if (text.startsWith('[')) {
        const qsizetype close = text.lastIndexOf(']');
        if (close > 0) {
            parsed.kind = ParsedLine::Kind::Section;
            parsed.name = TrimBlanks(text.mid(1, close - 1));
        }
        return parsed;
    }
    if (text.startsWith(';'))
        return parsed;
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0)
        return parsed;
    parsed.kind = ParsedLine::Kind::Key;
    parsed.name = TrimBlanks(text.left(equals));
    parsed.value = TrimBlanks(text.mid(equals + 1));
    return parsed;
}

bool SameName(const QByteArray& stored, const QString& wanted)
{
    return DecodeCp1251(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

QString Unquoted(QString value)
{
    if (value.size() > 1 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool IsBlankLine(const QByteArray& line)
{
    return TrimBlanks(line).isEmpty();
}

}  // namespace

IniFile IniFile::FromBytes(const QByteArray& bytes)
{
    IniFile ini;
    ini.exists_ = true;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        qsizetype next = end;
        if (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n')
            ++next;
        ini.lines_.push_back({bytes.mid(start, end - start), bytes.mid(end, next - end)});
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
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ParsedLine header = Parse(lines_[i].text);
        if (header.kind != ParsedLine::Kind::Section || !SameName(header.name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && Parse(lines_[end].text).kind != ParsedLine::Kind::Section)
            ++end;
        return Span{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Span& span, const QString& key) const
{
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const ParsedLine line = Parse(lines_[i].text);
        if (line.kind == ParsedLine::Kind::Key && SameName(line.name, key))
            return i;
    }
    return std::nullopt;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const std::optional<Span> span = FindSection(section);
    const std::optional<std::size_t> line = span ? FindKey(*span, key) : std::nullopt;
    if (!line)
        return defaultValue.left(kMaxIniValueLength);
    return Unquoted(DecodeCp1251(Parse(lines_[*line].text).value)).left(kMaxIniValueLength);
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
    if (at > 0 && lines_[at - 1].ending.isEmpty())
        lines_[at - 1].ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{text, ending});
    return at;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value, QString* error)
{
    const std::optional<QByteArray> encodedValue = EncodeCp1251(value);
    const std::optional<QByteArray> encodedKey = EncodeCp1251(key);
    const std::optional<QByteArray> encodedSection = EncodeCp1251(section);
    if (!encodedValue || !encodedKey || !encodedSection)
        return Fail(error, QStringLiteral("Значение «%1» ключа %2 не записано в файл настроек: "
                                          "в кодировке Windows-1251 нет некоторых его букв")
                               .arg(value, key));
    if (value.contains(u'\r') || value.contains(u'\n'))
        return Fail(error, QStringLiteral("Значение ключа %1 не записано в файл настроек: "
                                          "в нём есть перевод строки")
                               .arg(key));

    exists_ = true;
    std::optional<Span> span = FindSection(section);
    if (!span) {
        const std::size_t header = InsertLine(lines_.size(), '[' + *encodedSection + ']');
        span = Span{header, header + 1};
    }
    if (const std::optional<std::size_t> line = FindKey(*span, key)) {
        lines_[*line].text = Parse(lines_[*line].text).name + '=' + *encodedValue;
        return true;
    }
    // At the end of the section, before the blank lines that part it from the next.
    std::size_t at = span->end;
    while (at > span->header + 1 && IsBlankLine(lines_[at - 1].text))
        --at;
    InsertLine(at, *encodedKey + '=' + *encodedValue);
    return true;
}

QByteArray IniFile::toBytes() const
{
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.text + line.ending;
    return bytes;
}

bool IniFile::save(const QString& path, QString* error) const
{
    return WriteWholeFile(path, toBytes(), error);
}

}  // namespace kol
