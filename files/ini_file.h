#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A Windows-style INI file as the original program's settings file was kept:
// "[section]" lines followed by "key=value" lines, in Windows-1251.
//
//  - A file that starts with the UTF-8 byte-order mark is UTF-8 instead. A
//    Windows-1251 file stays Windows-1251 byte for byte as long as every
//    value fits; the first value that does not (a folder under
//    /home/jürgen) turns the whole file into UTF-8 with the mark, and it
//    stays UTF-8 from then on. (The one byte Windows-1251 leaves undefined,
//    0x98, becomes U+FFFD in that conversion.)
//  - Section and key names match whatever their letter case; blanks around
//    names and values do not count, and a value in matching quotes loses them.
//  - A missing section or key gives the caller's default.
//  - A value is read as at most 2047 characters.
//  - Setting a key replaces its line in place (keeping the key's spelling in
//    the file and the line's own line end) or adds "key=value" at the end of
//    its section, creating the section at the end of the file when missing.
//  - Every other line is kept byte for byte: unknown sections and keys,
//    comments, blank lines, CRLF or LF line ends, bytes iconv cannot read.
//  - New lines take the line end the file already uses; a new file gets
//    CRLF, as the original wrote it.
namespace kol {

inline constexpr int kMaxIniValueLength = 2047;

enum class IniEncoding { Cp1251, Utf8 };

class IniFile {
public:
    IniFile() = default;

    // Reads the file; a missing file gives an empty IniFile whose exists()
    // is false. A file that exists and cannot be read is a failure naming it.
    static std::optional<IniFile> Load(const QString& path, QString* error = nullptr);
    static IniFile FromBytes(const QByteArray& bytes);

    bool exists() const { return exists_; }
    IniEncoding encoding() const { return encoding_; }

    QString value(const QString& section, const QString& key, const QString& defaultValue) const;
    bool contains(const QString& section, const QString& key) const;

    // Refuses, keeping the old line and naming the key in *error, a value
    // that holds a line break (it would add lines of its own). A value that
    // Windows-1251 cannot hold makes the file UTF-8.
    bool setValue(const QString& section, const QString& key, const QString& value,
                  QString* error = nullptr);

    QByteArray toBytes() const;

    // Writes the whole file through a temporary file renamed over path, so a
    // failure leaves the old file as it was. On failure *error names it.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        QByteArray text;   // without its line end
        QByteArray ending; // "\r\n", "\n", "\r" or "" for a last line without one
        Kind kind = Kind::Other;
        QString name;     // of the section or key, decoded
        QByteArray value; // of a key, as stored
    };

    Line MakeLine(QByteArray text, QByteArray ending) const;
    QString Decode(const QByteArray& bytes) const;
    QByteArray Encode(const QString& text) const;
    void ConvertToUtf8();
    struct Span {
        std::size_t header; // the "[section]" line
        std::size_t end;    // one past the section's last line
    };

    std::optional<Span> FindSection(const QString& section) const;
    std::optional<std::size_t> FindKey(const Span& span, const QString& key) const;
    std::size_t InsertLine(std::size_t at, const QByteArray& text);

    std::vector<Line> lines_;
    bool exists_ = false;
    IniEncoding encoding_ = IniEncoding::Cp1251;
};

} // namespace kol
