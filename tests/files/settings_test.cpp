/*
 * Checks how the settings travel between an INI file and the program's structures. Reading happens
 * in two passes over the same IniFile, ReadFirstSettings and ReadSecondSettings, and both replace
 * unusable values by defaults instead of giving up. Writing merges an AllSettings into the lines
 * already present, so unknown content and the spelling of keys survive, and a failed write leaves
 * the old file in place. Fixture files stand for existing settings, while short texts and
 * temporary program folders cover the single rules.
 */
#include "file_test_support.h"
#include "files/cp1251.h"
#include "files/settings.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

// The text must fit Windows-1251, since value() throws when the encoding gives no result. Tests
// with other characters use fixtures or write a file instead.
IniFile Ini(const QString& text)
{
    return IniFile::FromBytes(EncodeCp1251(text).value());
}

TEST(ReadFirstSettings, ReadsTheOriginalsFile)
{
    const IniFile ini = IniFile::FromBytes(test::ReadFixture("sys_cp1251.ini"));
    QStringList errors;
    // The second argument is the number of templates, which limits the picture index. With 5
    // templates index 2 is valid; with 2 templates only 0 and 1 are, so the same file gives 0
    // further down.
    const FirstReadSettings s = ReadFirstSettings(ini, 5, &errors);
    EXPECT_TRUE(errors.isEmpty());
    // The arrays count from 0 and the keys from 1, so circleColours[0] belongs to C1 and
    // circleHints[2] to C3_hint.
    EXPECT_EQ(s.circleColours[0], 255u);
    EXPECT_EQ(s.circleColours[1], 65280u);
    EXPECT_EQ(s.circleColours[5], kWhite);
    EXPECT_EQ(s.circleHints[2], "Мой зелёный");
    EXPECT_EQ(s.circleHints[0], kDefaultCircleHint);
    EXPECT_EQ(s.pencilWidthPosition, 12);
    EXPECT_EQ(s.rubberWidthPosition, 3);
    EXPECT_FALSE(s.colourIndicator);
    EXPECT_EQ(s.currentFile, "C:\\Kolorashka\\Гость\\кот.gif");
    EXPECT_EQ(s.pictureIndex, 2);
    EXPECT_EQ(s.userName, "Маша");
    EXPECT_EQ(s.windowState, 2);

    // Nfile beyond the list, after templates were removed, is position 0.
    EXPECT_EQ(ReadFirstSettings(ini, 2).pictureIndex, 0);
}

TEST(ReadSecondSettings, ReadsTheOriginalsFile)
{
    const SecondReadSettings s =
        ReadSecondSettings(IniFile::FromBytes(test::ReadFixture("sys_cp1251.ini")));
    EXPECT_TRUE(s.promptVisible);
    EXPECT_EQ(s.promptLeft, 300);
    // A negative position is an ordinary value and is not replaced by the default of 12.
    EXPECT_EQ(s.promptTop, -20);
    // Any text other than "0" switches full screen and the menu lock on.
    EXPECT_TRUE(s.fullScreen);
    EXPECT_FALSE(s.menuLocked);
}

TEST(ReadSettings, MissingKeysTakeTheDefaults)
{
    // The file has content but none of the known sections, so every key is missing and each field
    // has to come from its default.
    const IniFile ini = Ini("[OTHER]\r\nx=1\r\n");
    const FirstReadSettings first = ReadFirstSettings(ini, 10);
    // A default-constructed structure is the source of the defaults, so the reader and the
    // structure cannot drift apart unnoticed.
    const FirstReadSettings defaults;
    EXPECT_EQ(first.circleColours, defaults.circleColours);
    EXPECT_EQ(first.circleHints, defaults.circleHints);
    EXPECT_EQ(first.pencilWidthPosition, 1);
    EXPECT_TRUE(first.colourIndicator);
    EXPECT_EQ(first.userName, "Гость");
    EXPECT_EQ(first.pictureIndex, 0);
    const SecondReadSettings second = ReadSecondSettings(ini);
    EXPECT_FALSE(second.promptVisible);
    EXPECT_EQ(second.promptLeft, 12);
    EXPECT_EQ(second.promptTop, 12);
    EXPECT_FALSE(second.fullScreen);
    EXPECT_FALSE(second.menuLocked);
}

// A value that is not a whole number is reported, naming key and value; the
// key takes its default and the keys after it are read all the same.
TEST(ReadSettings, NotAWholeNumberIsReportedAndTheRestIsRead)
{
    const IniFile ini =
        Ini("[COLOR]\r\nC2=12x\r\n[FILE]\r\nNfile=abc\r\n[WINDOW]\r\nName=Петя\r\nState=1\r\n"
            "PanelPromptLeft=1.5\r\nPanelPromptTop=40\r\n");
    QStringList errors;
    const FirstReadSettings first = ReadFirstSettings(ini, 10, &errors);
    // PanelPromptLeft is wrong too, but it belongs to the second pass and is not reported here. A
    // number followed by other text is rejected as a whole: 12x does not become 12.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("C2") && errors[0].contains("12x")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains("Nfile") && errors[1].contains("abc"))
        << errors[1].toStdString();
    EXPECT_EQ(first.circleColours[1], kWhite);
    EXPECT_EQ(first.pictureIndex, 0);
    EXPECT_EQ(first.userName, "Петя");
    EXPECT_EQ(first.windowState, 1);

    // Emptied so that the count below covers the second pass alone.
    errors.clear();
    const SecondReadSettings second = ReadSecondSettings(ini, &errors);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("PanelPromptLeft") && errors[0].contains("1.5"));
    // 1.5 is not cut down to 1 but gives the default, and the key after it is still read.
    EXPECT_EQ(second.promptLeft, 12);
    EXPECT_EQ(second.promptTop, 40);
}

TEST(ReadSettings, ValuesTheProgramNeverWritesTakeTheDefaults)
{
    // Each table row gives both ends of the ranges with 10 templates: pencil 16 is kept and 17 is
    // not, state 2 is kept and 3 is not, index 9 is kept and 10 is not. A value out of range takes
    // the default and is not moved to the nearest limit, so pencil 17 gives 1, not 16.
    const struct {
        const char* text;
        int pencil, rubber, state, index;
    } cases[] = {
        {"[MODE]\r\nPencilWidth=16\r\nRubberWidth=0\r\n[WINDOW]\r\nState=2\r\n[FILE]\r\nNfile="
         "9\r\n",
         16, 1, 2, 9},
        {"[MODE]\r\nPencilWidth=17\r\nRubberWidth=-1\r\n[WINDOW]\r\nState=3\r\n[FILE]\r\nNfile="
         "10\r\n",
         1, 1, 0, 0},
        {"[WINDOW]\r\nState=-1\r\n[FILE]\r\nNfile=-1\r\n", 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const FirstReadSettings s = ReadFirstSettings(Ini(c.text), 10);
        EXPECT_EQ(s.pencilWidthPosition, c.pencil) << c.text;
        EXPECT_EQ(s.rubberWidthPosition, c.rubber) << c.text;
        EXPECT_EQ(s.windowState, c.state) << c.text;
        EXPECT_EQ(s.pictureIndex, c.index) << c.text;
    }
}

TEST(ReadSettings, AStoredUserNameMustBeOneFolderInsideTheProgramFolder)
{
    // Separators, a drive colon and the dot names would lead out of the program folder or to the
    // folder itself, so they give the guest. Img holds the program's own files, sys.ini among
    // them, so a user of that name is moved to Img2. A key that is present but empty stays empty,
    // whereas a missing key gives the guest.
    const struct {
        const char* stored;
        const char* name;
    } cases[] = {
        {"Маша", "Маша"},  {"..", "Гость"}, {".", "Гость"},  {"a\\b", "Гость"},
        {"../x", "Гость"}, {"c:", "Гость"}, {"Img", "Img2"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFirstSettings(Ini(QStringLiteral("[WINDOW]\r\nName=") + c.stored + "\r\n"), 1)
                      .userName,
                  QString(c.name))
            << c.stored;
}

// A control character anywhere in a stored name, or a name longer than the
// edit takes, gives "Гость": the file was not written by the program.
TEST(ReadSettings, AStoredUserNameWithControlCharactersOrTooLongIsTheGuest)
{
    // In Windows-1251 this letter is one byte, so the array holds 50 characters in 50 bytes. That
    // is the longest name accepted; the case that appends \xE6, the same letter, has 51 and is
    // refused.
    const QByteArray fifty = EncodeCp1251(QString(50, u'ж')).value();
    // The first entry needs its length of 11, because the zero byte inside would otherwise end the
    // string after notes.txt. Some literals are split because a hex escape takes in all the hex
    // digits that follow: "\x02a" would be the single character 0x2A.
    const struct {
        QByteArray stored;
        QString name;
    } cases[] = {
        {QByteArray("notes.txt\0x", 11), "Гость"},
        {"\x1B[31mred", "Гость"},
        {"a\x7F", "Гость"},
        {"a\tb", "Гость"},
        {"a\x01", "Гость"},
        {"a\x1F", "Гость"},
        {"\x02"
         "a",
         "Гость"},
        {"a\x0B"
         "b",
         "Гость"},
        {fifty, QString(50, u'ж')},
        {fifty + "\xE6", "Гость"},
        {QByteArray(300, 'a'), "Гость"},
    };
    for (const auto& c : cases) {
        // The bytes are joined and parsed directly, so that the zero byte and the other control
        // characters reach the reader unchanged.
        const IniFile ini = IniFile::FromBytes("[WINDOW]\r\nName=" + c.stored + "\r\n");
        EXPECT_EQ(ReadFirstSettings(ini, 1).userName, c.name) << c.stored.toStdString();
    }
}

// All the single values differ from their defaults, so a key lost in writing or reading shows up
// as a default. The two widths differ from each other as well, which reveals a swap.
AllSettings SomeSettings()
{
    AllSettings s;
    s.first.circleColours = {1, 2, 3, 0x00FFFFFF, 0x00808080, 0x00010101};
    s.first.circleHints[4] = "Небо";
    s.first.pencilWidthPosition = 5;
    s.first.rubberWidthPosition = 12;
    s.first.colourIndicator = false;
    s.first.currentFile = "/home/u/Колорашка/Маша/кот.gif";
    s.first.pictureIndex = 3;
    s.first.userName = "Маша";
    s.first.windowState = 1;
    // In order: prompt visible, left 0, top -7, full screen, menu locked. Left is 0 so that a
    // stored zero is told apart from a missing key, which would give 12.
    s.second = {true, 0, -7, true, true};
    return s;
}

TEST(WriteSettings, WhatIsWrittenIsReadBack)
{
    test::ProgramFolder folder;
    const QString path = folder.Path("Img/sys.ini");
    const AllSettings written = SomeSettings();
    QStringList errors;
    ASSERT_TRUE(WriteSettingsFile(path, written, &errors)) << errors.join("; ").toStdString();
    // The file is loaded again from disk, so the comparison covers encoding and line format as
    // well as the values.
    const IniFile ini = IniFile::Load(path).value();
    const FirstReadSettings first = ReadFirstSettings(ini, 10);
    EXPECT_EQ(first.circleColours, written.first.circleColours);
    EXPECT_EQ(first.circleHints, written.first.circleHints);
    EXPECT_EQ(first.rubberWidthPosition, 12);
    EXPECT_EQ(first.pencilWidthPosition, 5);
    EXPECT_FALSE(first.colourIndicator);
    EXPECT_EQ(first.currentFile, written.first.currentFile);
    EXPECT_EQ(first.pictureIndex, 3);
    EXPECT_EQ(first.userName, "Маша");
    EXPECT_EQ(first.windowState, 1);
    const SecondReadSettings second = ReadSecondSettings(ini);
    EXPECT_TRUE(second.promptVisible);
    EXPECT_EQ(second.promptLeft, 0);
    EXPECT_EQ(second.promptTop, -7);
    EXPECT_TRUE(second.fullScreen);
    EXPECT_TRUE(second.menuLocked);
    // A writer and a reader that both exchanged the pencil and rubber keys would still agree with
    // each other, so the stored text is checked too.
    EXPECT_TRUE(ini.toBytes().contains("RubberWidth=12\r\n"));
}

// A new file has its keys in the closing order, sections FILE, COLOR, WINDOW, MODE.
TEST(WriteSettings, ANewFileHasTheClosingOrder)
{
    // Storing into an empty IniFile shows the order in which the keys are added. In a file that
    // already has them they keep their places.
    IniFile ini;
    StoreSettings(ini, AllSettings{});
    const QString text = DecodeCp1251(ini.toBytes());
    const QStringList lines = text.split("\r\n");
    // 16777215 is 0xFFFFFF, white. The empty string at the end comes from splitting after the last
    // line break, so it requires the file to end with one.
    const QStringList expected{"[FILE]",
                               "File=",
                               "Nfile=0",
                               "[COLOR]",
                               "C1=16777215",
                               "C2=16777215",
                               "C3=16777215",
                               "C4=16777215",
                               "C5=16777215",
                               "C6=16777215",
                               "C1_hint=" + kDefaultCircleHint,
                               "C2_hint=" + kDefaultCircleHint,
                               "C3_hint=" + kDefaultCircleHint,
                               "C4_hint=" + kDefaultCircleHint,
                               "C5_hint=" + kDefaultCircleHint,
                               "C6_hint=" + kDefaultCircleHint,
                               "[WINDOW]",
                               "State=0",
                               "Name=Гость",
                               "FullScreen=0",
                               "PanelPromptVisible=0",
                               "PanelPromptLeft=12",
                               "PanelPromptTop=12",
                               "[MODE]",
                               "PencilWidth=1",
                               "RubberWidth=1",
                               "NColorFill=1",
                               "MenuHide=0",
                               ""};
    EXPECT_EQ(lines, expected);
}

// Rewriting the original's file keeps its unknown section and comment byte
// for byte, and a second rewrite changes nothing.
TEST(WriteSettings, RewritingTheOriginalsFileKeepsItsUnknownLines)
{
    test::ProgramFolder folder;
    const QString path = folder.Path("Img/sys.ini");
    test::WriteBytes(path, test::ReadFixture("sys_cp1251.ini"));
    ASSERT_TRUE(WriteSettingsFile(path, SomeSettings()));
    const QByteArray once = test::ReadBytes(path);
    // The section and key keep their small letters, which shows that names are matched in any
    // letter case and only the value after the equals sign is replaced.
    EXPECT_TRUE(once.startsWith(EncodeCp1251("; Колорашка\r\n[file]\r\nfile=/home/u/").value()));
    EXPECT_TRUE(
        once.contains(EncodeCp1251("\r\n[Прочее]\r\nЧто-то=своё\r\n\r\n[WINDOW]\r\n").value()));
    EXPECT_TRUE(once.contains("NFILE=3\r\n"));
    // With all CRLF pairs removed no single line feed may remain, so new and old lines have the
    // same ending. The copy is needed because replace changes the array it is called on.
    EXPECT_FALSE(QByteArray(once).replace("\r\n", "").contains('\n'));
    // Writing the same settings again must find every key that the first run added. Otherwise keys
    // or blank lines would pile up with each closing of the program.
    ASSERT_TRUE(WriteSettingsFile(path, SomeSettings()));
    EXPECT_EQ(test::ReadBytes(path), once);
}

// A program folder under /home/jürgen and a hint in Chinese are stored, and
// the file reads back; a hint with a line break keeps its old line.
TEST(WriteSettings, ValuesWindows1251CannotHoldAreStored)
{
    test::ProgramFolder folder;
    const QString path = folder.Path("Img/sys.ini");
    test::WriteBytes(path, test::ReadFixture("sys_cp1251.ini"));
    AllSettings changed = SomeSettings();
    changed.first.currentFile = "/home/jürgen/Колорашка/Zoë/Zoë.gif";
    changed.first.userName = "Zoë";
    changed.first.circleHints[4] = "天空";
    // A line break inside a value would split it into two lines of the file, so this value cannot
    // be stored in any encoding.
    changed.first.circleHints[5] = "две\nстроки";
    QStringList errors;
    // The write succeeds although one value is left out. Errors can therefore be filled even when
    // the result is true, and a caller has to look at both.
    ASSERT_TRUE(WriteSettingsFile(path, changed, &errors));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("C6_hint"));
    // One value outside Windows-1251 turns the whole file into UTF-8 with a byte order mark. The
    // old comment line is converted along with it, and the mark tells the next reading which
    // encoding to use.
    EXPECT_TRUE(test::ReadBytes(path).startsWith("\xEF\xBB\xBF; Колорашка\r\n"));
    const FirstReadSettings back = ReadFirstSettings(IniFile::Load(path).value(), 10);
    EXPECT_EQ(back.currentFile, "/home/jürgen/Колорашка/Zoë/Zoë.gif");
    EXPECT_EQ(back.userName, "Zoë");
    EXPECT_EQ(back.circleHints[4], "天空");
    EXPECT_EQ(back.circleHints[5], kDefaultCircleHint);
}

// The language a parent sets is read from a section of its own in any letter
// case, and the program never writes it: the original's file gets no new
// section, and a file that has one keeps its line.
TEST(InterfaceLanguage, IsReadAndNeverWritten)
{
    // Spaces around the equals sign and at the end of the line are not part of the value.
    EXPECT_EQ(ReadInterfaceLanguage(Ini("[interface]\r\nlanguage = en \r\n")), "en");
    EXPECT_EQ(ReadInterfaceLanguage(IniFile::FromBytes(test::ReadFixture("sys_cp1251.ini"))), "");

    test::ProgramFolder folder;
    const QString path = folder.Path("Img/sys.ini");
    test::WriteBytes(path, test::ReadFixture("sys_cp1251.ini"));
    ASSERT_TRUE(WriteSettingsFile(path, SomeSettings()));
    // Raising the case of the whole content makes the search independent of how the section might
    // be spelled.
    EXPECT_FALSE(test::ReadBytes(path).toUpper().contains("INTERFACE"));

    test::WriteBytes(path, "[INTERFACE]\r\nLanguage=en\r\n");
    ASSERT_TRUE(WriteSettingsFile(path, SomeSettings()));
    // The bracket at the end of the expected text means that the next section follows at once, so
    // nothing was added to this one.
    EXPECT_TRUE(test::ReadBytes(path).startsWith("[INTERFACE]\r\nLanguage=en\r\n["));
    EXPECT_EQ(ReadInterfaceLanguage(IniFile::Load(path).value()), "en");
}

// FromBytes recognises the encoding by itself, so the caller reads a UTF-8 file in the same way as
// a Windows-1251 one.
TEST(ReadFirstSettings, ReadsAUtf8File)
{
    const FirstReadSettings s =
        ReadFirstSettings(IniFile::FromBytes(test::ReadFixture("sys_utf8_bom.ini")), 5);
    EXPECT_EQ(s.currentFile, "/home/jürgen/Колорашка/Zoë/Zoë.gif");
    EXPECT_EQ(s.pictureIndex, 1);
    EXPECT_EQ(s.circleColours[0], 255u);
    EXPECT_EQ(s.circleHints[1], "天空");
    EXPECT_EQ(s.userName, "Zoë");
}

TEST(WriteSettings, FailuresNameTheFileAndKeepTheOldOne)
{
    test::ProgramFolder folder;
    QStringList errors;
    // A missing folder is not created; the write fails and reports the path.
    EXPECT_FALSE(WriteSettingsFile(folder.Path("Missing/sys.ini"), SomeSettings(), &errors));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Missing/sys.ini"));

    const QString path = folder.Path("Img/sys.ini");
    test::WriteBytes(path, test::ReadFixture("sys_cp1251.ini"));
    AllSettings big = SomeSettings();
    // Six hints of 2000 letters make 12000 bytes even at one byte per letter, well above the limit
    // of 4096, so the write is bound to fail on size.
    big.first.circleHints.fill(QString(2000, u'я'));
    errors.clear();
    {
        const test::FileSizeLimit limit(4096);
        EXPECT_FALSE(WriteSettingsFile(path, big, &errors));
    }
    // The old file must be intact to the last byte, so the new content may not be written over it
    // before it is complete.
    EXPECT_EQ(test::ReadBytes(path), test::ReadFixture("sys_cp1251.ini"));
    EXPECT_FALSE(errors.isEmpty());
}

} // namespace
} // namespace kol
