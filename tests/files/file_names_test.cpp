#include "files/file_names.h"
#include "files/program_folders.h"
#include "files/prompt_sample.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(FileNames, ExtensionIsFromTheLastDotOfTheFileNameInExactCase)
{
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"/p/Img/cat.bmp", ".bmp"}, {"/p/Img/cat.BMP", ".BMP"}, {"/p/a.b/cat", ""},
        {"cat.tar.gif", ".gif"},    {"/p/.bmp", ".bmp"},        {"", ""},
        {"/p/cat.", "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionOf(c.path), QString(c.extension)) << c.path;
    EXPECT_TRUE(HasExtension("/p/cat.bmp", kBmpExtension));
    EXPECT_FALSE(HasExtension("/p/cat.Bmp", kBmpExtension));
    EXPECT_FALSE(HasExtension("/p/cat.bmp.x", kBmpExtension));
}

TEST(FileNames, ReplacementIsAtTheFirstOccurrenceInTheWholeText)
{
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    } cases[] = {
        {"/p/Img/cat.bmp", ".bmp", ".gif", "/p/Img/cat.gif"},
        {"/p/x.bmp.d/cat.bmp", ".bmp", ".gif", "/p/x.gif"},
        {"cat.bmp.bmp", ".bmp", ".gif", "cat.gif"},
        {"cat.gif", ".gif", ".bmp", "cat.bmp"},
        {"cat.bmpx.bmp", ".bmp", ".gif", "cat.gif"},
        {"cat.gif", ".bmp", ".gif", "cat.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceExtension(c.text, c.from, c.to), QString(c.result)) << c.text;
}

TEST(FileNames, BaseNameFileNameAndColouredCopyName)
{
    EXPECT_EQ(FileNameOf("/p/Img/cat.bmp"), "cat.bmp");
    EXPECT_EQ(FileNameOf("cat.bmp"), "cat.bmp");
    EXPECT_EQ(BaseNameOf("/p/Img/cat.big.bmp"), "cat.big");
    EXPECT_EQ(BaseNameOf("/p.q/cat"), "cat");
    EXPECT_EQ(ColouredCopyName("cat.bmp"), "cat.gif");
    EXPECT_EQ(ColouredCopyName("cat.gif"), "cat.gif");
    EXPECT_EQ(ColouredCopyName("cat.jpg"), "cat.gif");
    EXPECT_EQ(ColouredCopyName("cat.JPG"), "");
    EXPECT_EQ(ColouredCopyName("cat.png"), "");
}

TEST(ProgramFolders, PathsJoinWithOneSlash)
{
    EXPECT_EQ(ImgFolder("/p"), "/p/Img");
    EXPECT_EQ(ImgFolder("/"), "/Img");
    EXPECT_EQ(HelpFolder("/p"), "/p/Img/Help");
    EXPECT_EQ(SettingsFilePath("/p"), "/p/Img/sys.ini");
    EXPECT_EQ(TemplatePath("/p", "cat.bmp"), "/p/Img/cat.bmp");
    EXPECT_EQ(UserFolder("/p", "Гость"), "/p/Гость");
    EXPECT_EQ(UserFolder("/p", ""), "/p");
    EXPECT_EQ(WorkingCopyPath("/p", "Гость"), "/p/Гость/TempFile.bmp");
    EXPECT_EQ(WorkingCopyPath("/p", ""), "/p/TempFile.bmp");
}

// The sample is named after the picture, whatever the template's kind.
TEST(PromptSamplePath, NamedAfterTheCurrentFileInImgHelp)
{
    const struct {
        const char* currentFile;
        const char* sample;
    } cases[] = {
        {"/p/Гость/cat.gif", "/p/Img/Help/cat.bmp"},
        {"/p/Гость/cat.jpg", "/p/Img/Help/cat.bmp"},
        {"/p/Гость/cat.bmp", "/p/Img/Help/cat.bmp"},
        {"/p/my.gifs/cat.gif", "/p/Img/Help/my.bmp"},
        {"/p/Гость/cat.GIF", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PromptSamplePath(c.currentFile, "/p"), QString(c.sample)) << c.currentFile;
}

}  // namespace
}  // namespace kol
