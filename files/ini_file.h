#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A Windows-style INI file as the original program's settings file was kept:
// "[section]" lines followed by "key=value" lines, in Windows-1251.
//
//  - Section and key names match whatever their letter case; blanks around
//    names and values do not count, and a value in matching quotes loses them.
//  - A missing section or key gives the caller's default.
//  - A value is read as at most 2047 characters.
//  - Setting a key replaces its line in place (keeping the key's spelling in
//    the file and the line's own line end) or adds "key=value" at the end of
//    its section, creating the section at the end of the file when missing.
//  - Every other line is kept byte for byte: unknown sections and keys,
//    comments, blank lines, CRLF or LF line ends, bytes iconv cannot read.
//  - New lines end in CRLF, as the original wrote them.
namespace kol {

inline constexpr int kMaxIniValueLength = 2047;

class IniFile {
public:
    IniFile() = default;

    // Reads the file; a missing file gives an empty IniFile whose exists()
    // is false. A file that exists and cannot be read is a failure naming it.
    static std::optional<IniFile> Load(const QString& path, QString* error = nullptr);
    static IniFile FromBytes(const QByteArray& bytes);

    bool exists() const { return exists_; }

    QString value(const QString& section, const QString& key, const QString& defaultValue) const;
    bool contains(const QString& section, const QString& key) const;

    // Refuses, keeping the old line and naming the key in *error, a value
    // that Windows-1251 cannot hold or that holds a line break (it would
    // damage the file or add lines of its own).
    bool setValue(const QString& section, const QString& key, const QString& value,
                  QString* error = nullptr);

    QByteArray toBytes() const;

    // Writes the whole file through a temporary file renamed over path, so a
    // failure leaves the old file as it was. On failure *error names it.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        QByteArray text;    // without its line end
        QByteArray ending;  // "\r\n", "\n", "\r" or "" for a last line without one
        Kind kind = Kind::Other;
        QString name;       // of the section or key, decoded
        QByteArray value;   // of a key, as stored
    };

    static Line MakeLine(QByteArray text, QByteArray ending);
    struct Span {
        std::size_t header;  // the "[section]" line
        std::size_t end;     // one past the section's last line
    };

    std::optional<Span> FindSection(const QString& section) const;
    std::optional<std::size_t> FindKey(const Span& span, const QString& key) const;
    std::size_t InsertLine(std::size_t at, const QByteArray& text);

    std::vector<Line> lines_;
    bool exists_ = false;
};

}  // namespace kol
