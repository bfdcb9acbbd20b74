#include "file_test_support.h"
#include "files/cp1251.h"
#include "files/ini_file.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

QByteArray Cp1251(const QString& text)
{
    return EncodeCp1251(text).value();
}

// The settings file as the original wrote it: Windows-1251, CRLF, names in
// other letter cases, blanks around "=", an unknown section and a comment.
TEST(IniFile, ReadsAFileOfTheOriginalWithNamesInAnyCase)
{
    const IniFile ini = IniFile::FromBytes(test::ReadFixture("sys_cp1251.ini"));
    EXPECT_EQ(ini.value("FILE", "File", ""), "C:\\Kolorashka\\Гость\\кот.gif");
    EXPECT_EQ(ini.value("File", "nfile", "0"), "2");
    EXPECT_EQ(ini.value("color", "C3_hint", "default"), "Мой зелёный");
    EXPECT_EQ(ini.value("WINDOW", "Name", "Гость"), "Маша");
    EXPECT_EQ(ini.value("Прочее", "что-то", ""), "своё");
    EXPECT_EQ(ini.value("COLOR", "C4", "16777215"), "16777215");
    EXPECT_EQ(ini.value("NOSUCH", "C1", "dflt"), "dflt");
    EXPECT_FALSE(ini.contains("COLOR", "; Колорашка"));
    EXPECT_TRUE(ini.contains("mode", "menuhide"));
}

// Setting keys replaces their lines in place and adds new ones at the end of
// their section; every other byte of the file stays.
TEST(IniFile, RewritingKeepsEveryOtherLineExactly)
{
    const QByteArray original = test::ReadFixture("sys_cp1251.ini");
    IniFile ini = IniFile::FromBytes(original);
    ASSERT_TRUE(ini.setValue("FILE", "Nfile", "5"));
    ASSERT_TRUE(ini.setValue("COLOR", "C4", "123"));
    ASSERT_TRUE(ini.setValue("WINDOW", "name", "Петя"));
    ASSERT_TRUE(ini.setValue("NEW", "Key", "значение"));

    QByteArray expected = original;
    expected.replace("NFILE = 2\r\n", "NFILE=5\r\n");
    const QByteArray hint = Cp1251("c3_HINT=Мой зелёный\r\n");
    expected.replace(hint, hint + "C4=123\r\n");
    expected.replace(Cp1251("Name=Маша\r\n"), Cp1251("Name=Петя\r\n"));
    expected += Cp1251("[NEW]\r\nKey=значение\r\n");
    EXPECT_EQ(ini.toBytes(), expected);
    EXPECT_EQ(IniFile::FromBytes(ini.toBytes()).value("new", "KEY", ""), "значение");
}

TEST(IniFile, ValuesAreReadAsAtMost2047Characters)
{
    const QString longValue(3000, u'ж');
    IniFile ini;
    ASSERT_TRUE(ini.setValue("S", "K", longValue));
    EXPECT_EQ(ini.value("S", "K", ""), longValue.left(2047));
    EXPECT_EQ(ini.value("S", "missing", longValue).size(), 2047);
    ASSERT_TRUE(ini.setValue("S", "K", QString(2047, u'a')));
    EXPECT_EQ(ini.value("S", "K", "").size(), 2047);
}

TEST(IniFile, BlanksAndQuotesAroundValuesDoNotCount)
{
    const IniFile ini =
        IniFile::FromBytes("[S]\n  A =  one two \t\nB=\"quoted\"\nC='x'\nD=\"\nE=\n[ T ]\nF=1\n");
    EXPECT_EQ(ini.value("s", "a", ""), "one two");
    EXPECT_EQ(ini.value("S", "B", ""), "quoted");
    EXPECT_EQ(ini.value("S", "C", ""), "x");
    EXPECT_EQ(ini.value("S", "D", ""), "\"");
    EXPECT_EQ(ini.value("S", "E", "default"), "");
    EXPECT_EQ(ini.value("T", "F", ""), "1");
}

// New lines follow the file's own line ends; a last line without one gets one.
TEST(IniFile, NewLinesFollowTheFilesLineEnds)
{
    IniFile unix = IniFile::FromBytes("[A]\nx=1\n[B]\ny=2");
    ASSERT_TRUE(unix.setValue("B", "z", "3"));
    ASSERT_TRUE(unix.setValue("A", "w", "4"));
    EXPECT_EQ(unix.toBytes(), QByteArray("[A]\nx=1\nw=4\n[B]\ny=2\nz=3\n"));

    IniFile spaced = IniFile::FromBytes("[A]\r\nx=1\r\n\r\n[B]\r\n");
    ASSERT_TRUE(spaced.setValue("A", "y", "2"));
    EXPECT_EQ(spaced.toBytes(), QByteArray("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n"));

    IniFile fresh;
    ASSERT_TRUE(fresh.setValue("FILE", "File", ""));
    EXPECT_EQ(fresh.toBytes(), QByteArray("[FILE]\r\nFile=\r\n"));
}

// A value with a line break is refused and the old line stays.
TEST(IniFile, RefusesValuesWithLineBreaks)
{
    IniFile ini = IniFile::FromBytes(Cp1251("[WINDOW]\r\nName=Маша\r\n"));
    const QByteArray before = ini.toBytes();
    QString error;
    EXPECT_FALSE(ini.setValue("WINDOW", "Name", "a\r\n[MODE]\r\nMenuHide=1", &error));
    EXPECT_TRUE(error.contains("Name")) << error.toStdString();
    EXPECT_FALSE(ini.setValue("WINDOW", "Other", "x\ny", &error));
    EXPECT_EQ(ini.toBytes(), before);
}

// A file in UTF-8 with the byte-order mark, as a Linux editor saves it.
TEST(IniFile, ReadsUtf8WithAByteOrderMark)
{
    const IniFile ini = IniFile::FromBytes(test::ReadFixture("sys_utf8_bom.ini"));
    EXPECT_EQ(ini.encoding(), IniEncoding::Utf8);
    EXPECT_EQ(ini.value("file", "FILE", ""), "/home/jürgen/Колорашка/Zoë/Zoë.gif");
    EXPECT_EQ(ini.value("FILE", "Nfile", ""), "1");
    EXPECT_EQ(ini.value("COLOR", "C2_hint", ""), "天空");
    EXPECT_EQ(ini.value("прочее", "ЧТО-ТО", ""), "своё ½");
    EXPECT_EQ(ini.value("WINDOW", "Name", ""), "Zoë");
    // The mark is no part of the first line: a file that starts with a section.
    const IniFile marked = IniFile::FromBytes("\xEF\xBB\xBF[A]\nk=v\n");
    EXPECT_EQ(marked.value("A", "k", ""), "v");
}

// While every value fits, a Windows-1251 file keeps its bytes and its line
// ends; the first that does not turns the whole file into UTF-8 with the
// mark, as iconv converts it, and it stays so.
TEST(IniFile, BecomesUtf8OnlyForAValueWindows1251CannotHold)
{
    for (const char* fixture : {"sys_cp1251.ini", "sys_cp1251_lf.ini"}) {
        const QByteArray original = test::ReadFixture(fixture);
        const QByteArray lineEnd = QByteArray(fixture).contains("_lf") ? "\n" : "\r\n";
        IniFile ini = IniFile::FromBytes(original);
        ASSERT_TRUE(ini.setValue("WINDOW", "Name", "Маша"));
        ASSERT_TRUE(ini.setValue("FILE", "File", "C:\\Kolorashka\\Гость\\кот.gif"));
        EXPECT_EQ(ini.toBytes(), original) << fixture;
        EXPECT_EQ(ini.encoding(), IniEncoding::Cp1251);

        ASSERT_TRUE(ini.setValue("FILE", "File", "/home/jürgen/Колорашка/Гость/кот.gif"));
        QByteArray expected = test::ReadFixture("sys_cp1251_as_utf8.ini");
        expected.replace("\r\n", lineEnd);
        expected.replace("file=C:\\Kolorashka\\Гость\\кот.gif",
                         "file=/home/jürgen/Колорашка/Гость/кот.gif");
        EXPECT_EQ(ini.toBytes(), expected) << fixture;

        ASSERT_TRUE(ini.setValue("WINDOW", "Name", "Петя"));
        EXPECT_EQ(ini.encoding(), IniEncoding::Utf8);
        expected.replace("Name=Маша", "Name=Петя");
        EXPECT_EQ(ini.toBytes(), expected) << fixture;
        EXPECT_EQ(IniFile::FromBytes(ini.toBytes()).value("Прочее", "Что-то", ""), "своё");
    }

    // A section or key name that does not fit counts as well.
    IniFile fresh;
    ASSERT_TRUE(fresh.setValue("FILE", "Nfile", "1"));
    ASSERT_TRUE(fresh.setValue("Ζ", "K", "1"));
    EXPECT_EQ(fresh.toBytes(), QByteArray("\xEF\xBB\xBF[FILE]\r\nNfile=1\r\n[Ζ]\r\nK=1\r\n"));
}

TEST(IniFile, LoadAndSave)
{
    test::ProgramFolder folder;
    const QString path = folder.Path("Img/sys.ini");
    QString error;
    const auto missing = IniFile::Load(path, &error);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->exists());

    IniFile ini = *missing;
    ASSERT_TRUE(ini.setValue("FILE", "Nfile", "3"));
    ASSERT_TRUE(ini.save(path, &error)) << error.toStdString();
    const auto loaded = IniFile::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->exists());
    EXPECT_EQ(loaded->value("FILE", "Nfile", ""), "3");

    EXPECT_FALSE(ini.save(folder.Path("NoImg/sys.ini"), &error));
    EXPECT_TRUE(error.contains("NoImg/sys.ini"));
}

TEST(Cp1251, RoundTripAndUnencodableText)
{
    const QString text = QStringLiteral("Кликнуть правой кнопкой для выбора палитры ёЁ№");
    EXPECT_EQ(DecodeCp1251(Cp1251(text)), text);
    EXPECT_EQ(Cp1251("Гость"), QByteArray("\xC3\xEE\xF1\xF2\xFC"));
    EXPECT_FALSE(EncodableInCp1251("小明"));
    EXPECT_TRUE(EncodableInCp1251(""));
    EXPECT_EQ(DecodeCp1251("a\x98z"), QStringLiteral("a\uFFFDz"));
}

} // namespace
} // namespace kol
