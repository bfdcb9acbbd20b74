#include "fuzz_inputs.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>

namespace kol {
namespace {

using Input = std::function<void(const std::uint8_t*, std::size_t)>;

// Runs every kept corpus file and every crash the fuzzer once found through
// the fuzz target's code, so that CI replays them without clang.
int Replay(const QString& format, const Input& input)
{
    int files = 0;
    for (const char* kept : {"corpus", "crashes"}) {
        const QDir folder(QStringLiteral(KOL_FUZZ_FOLDER "/%1/%2").arg(kept, format));
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray bytes = file.readAll();
            SCOPED_TRACE(folder.filePath(name).toStdString());
            input(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size()));
            ++files;
        }
    }
    return files;
}

TEST(FuzzReplay, Bmp)
{
    EXPECT_GT(Replay("bmp", fuzz::DecodeBmpInput), 0);
}

TEST(FuzzReplay, Gif)
{
    EXPECT_GT(Replay("gif", fuzz::DecodeGifInput), 0);
}

TEST(FuzzReplay, Jpeg)
{
    EXPECT_GT(Replay("jpeg", fuzz::DecodeJpegInput), 0);
}

TEST(FuzzReplay, Settings)
{
    EXPECT_GT(Replay("settings", fuzz::SettingsInput), 0);
}

} // namespace
} // namespace kol
