/*
 * Converts text between QString and Windows-1251, with UTF-8 as the form between Qt and iconv.
 * Decoding goes on past a byte that has no character, while encoding gives up at the first
 * character that does not fit. Each call opens a converter of its own, so no state is shared
 * between calls.
 */
#include "files/cp1251.h"

#include <cerrno>
#include <iconv.h>

namespace kol {

namespace {

// Owns one iconv handle and closes it at the end; copying is barred because two owners would close
// it twice. Check valid() before Convert.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns false on an input byte sequence
    // that has no place in the target, with *at pointing to it.
    bool Convert(const QByteArray& input, QByteArray& output, qsizetype* at)
    {
        output.clear();
        // iconv asks for a non-const pointer but leaves the input bytes as they are.
        char* in = const_cast<char*>(input.constData());
        std::size_t inLeft = static_cast<std::size_t>(input.size());
        QByteArray chunk(4096, Qt::Uninitialized);
        while (inLeft > 0) {
            char* out = chunk.data();
            std::size_t outLeft = static_cast<std::size_t>(chunk.size());
            const std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(chunk.constData(), chunk.size() - static_cast<qsizetype>(outLeft));
            // iconv moves in and inLeft past what it has converted. E2BIG only means that the
            // chunk is full, so the loop goes round again with it emptied; for other errors in
            // stands at the offending bytes.
            if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
                *at = in - input.constData();
                return false;
            }
        }
        return true;
    }

private:
    iconv_t handle_;
};

} // namespace

QString DecodeCp1251(const QByteArray& bytes)
{
    Converter converter("UTF-8", "CP1251");
    // Without a converter each byte still becomes one character, though letters beyond ASCII come
    // out wrong.
    if (!converter.valid())
        return QString::fromLatin1(bytes);
    QString text;
    QByteArray rest = bytes;
    QByteArray utf8;
    qsizetype at = 0;
    // The only byte without a character stops iconv; skip it and go on.
    while (!converter.Convert(rest, utf8, &at)) {
        text += QString::fromUtf8(utf8) + QChar(QChar::ReplacementCharacter);
        // at counts from the start of the current rest, not of bytes. For 41 98 42 the first pass
        // gives "A" and at 1, and rest becomes the single byte 42.
        rest = rest.mid(at + 1);
    }
    return text + QString::fromUtf8(utf8);
}

std::optional<QByteArray> EncodeCp1251(const QString& text)
{
    Converter converter("CP1251", "UTF-8");
    QByteArray bytes;
    qsizetype at = 0;
    if (!converter.valid() || !converter.Convert(text.toUtf8(), bytes, &at))
        return std::nullopt;
    return bytes;
}

bool EncodableInCp1251(const QString& text)
{
    return EncodeCp1251(text).has_value();
}

} // namespace kol
