/*
 * Pins down how picture paths are taken apart, renamed and joined, mostly with tables of an input
 * and its exact result. The first tests work on the text of a path alone: extension, base name,
 * and the name of the coloured copy. The later ones check the places inside the program folder and
 * the path of a picture's prompt sample, where the last test puts real files on disk, since letter
 * case is then settled by what is there.
 */
#include "file_test_support.h"
#include "files/file_names.h"
#include "files/program_folders.h"
#include "files/prompt_sample.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

// ExtensionOf returns the extension with its dot and in its own letter case, while HasExtension
// compares without regard to case. A dot in a folder's name does not count, so "/p/a.b/cat" has no
// extension, and a name ending in a dot has "." as its extension.
TEST(FileNames, ExtensionIsFromTheLastDotOfTheFileNameInAnyCase)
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
    EXPECT_TRUE(HasExtension("/p/CAR.BMP", kBmpExtension));
    EXPECT_TRUE(HasExtension("/p/Fish.Gif", kGifExtension));
    EXPECT_TRUE(HasExtension("/p/photo.JPG", kJpgExtension));
    // The whole last extension must match: neither a ".bmp" further forward in the name nor a
    // longer ".bmpx" is enough.
    EXPECT_FALSE(HasExtension("/p/cat.bmp.x", kBmpExtension));
    EXPECT_FALSE(HasExtension("/p/pictures.gif/cat", kGifExtension));
    EXPECT_FALSE(HasExtension("/p/cat.bmpx", kBmpExtension));
}

// The first occurrence in the file name, in any letter case; folders whose
// names hold ".bmp" or ".gif" (a user "a.bmp", a program folder
// "pictures.gif") are never touched.
TEST(FileNames, ReplacementIsAtTheFirstOccurrenceInTheFileName)
{
    // What follows the first occurrence is dropped with it, so "cat.bmpx.bmp" becomes "cat.gif"
    // and not "cat.gifx.bmp". A file name without the extension sought comes back unchanged, even
    // if a folder's name holds it.
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    } cases[] = {
        {"/p/Img/cat.bmp", ".bmp", ".gif", "/p/Img/cat.gif"},
        {"/p/x.bmp.d/cat.bmp", ".bmp", ".gif", "/p/x.bmp.d/cat.gif"},
        {"/p/a.bmp/cat.bmp", ".bmp", ".gif", "/p/a.bmp/cat.gif"},
        {"/home/u/pictures.gif/Гость/cat.gif", ".gif", ".bmp",
         "/home/u/pictures.gif/Гость/cat.bmp"},
        {"/p/a.bmp/cat", ".bmp", ".gif", "/p/a.bmp/cat"},
        {"cat.bmp.bmp", ".bmp", ".gif", "cat.gif"},
        {"cat.gif", ".gif", ".bmp", "cat.bmp"},
        {"cat.bmpx.bmp", ".bmp", ".gif", "cat.gif"},
        {"cat.gif", ".bmp", ".gif", "cat.gif"},
        {"/p/CAR.BMP", ".bmp", ".gif", "/p/CAR.gif"},
        {"Fish.Gif", ".gif", ".bmp", "Fish.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceExtension(c.text, c.from, c.to), QString(c.result)) << c.text;
}

TEST(FileNames, BaseNameFileNameAndColouredCopyName)
{
    EXPECT_EQ(FileNameOf("/p/Img/cat.bmp"), "cat.bmp");
    EXPECT_EQ(FileNameOf("cat.bmp"), "cat.bmp");
    // Only the last extension goes, so a dot within the name survives.
    EXPECT_EQ(BaseNameOf("/p/Img/cat.big.bmp"), "cat.big");
    EXPECT_EQ(BaseNameOf("/p.q/cat"), "cat");
    // Any last extension gives way to ".gif", known or not, and only the last: "cat.bmp.png" keeps
    // its ".bmp", which ReplaceExtension would not do. A name that is already a gif keeps its own
    // spelling, as "Fish.Gif" does. In ".png" the leading dot belongs to the name, so ".gif" is
    // added, and an empty name stays empty.
    const struct {
        const char* name;
        const char* copy;
    } cases[] = {
        {"cat.bmp", "cat.gif"},
        {"cat.gif", "cat.gif"},
        {"cat.jpg", "cat.gif"},
        {"CAR.BMP", "CAR.gif"},
        {"Fish.Gif", "Fish.Gif"},
        {"cat.JPG", "cat.gif"},
        {"cat.png", "cat.gif"},
        {"cat.jpeg", "cat.gif"},
        {"cat.bmp.png", "cat.bmp.gif"},
        {"cat.Tiff", "cat.gif"},
        {"cat", "cat.gif"},
        {".png", ".png.gif"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColouredCopyName(c.name), QString(c.copy)) << c.name;
}

TEST(ProgramFolders, PathsJoinWithOneSlash)
{
    EXPECT_EQ(ImgFolder("/p"), "/p/Img");
    // The root already ends in a slash, and a second one must not be added.
    EXPECT_EQ(ImgFolder("/"), "/Img");
    EXPECT_EQ(HelpFolder("/p"), "/p/Img/Help");
    EXPECT_EQ(SettingsFilePath("/p"), "/p/Img/sys.ini");
    EXPECT_EQ(TemplatePath("/p", "cat.bmp"), "/p/Img/cat.bmp");
    EXPECT_EQ(UserFolder("/p", "Гость"), "/p/Гость");
    // An empty user name means the program folder itself, without a slash at the end, so the
    // working copy then lies directly in it.
    EXPECT_EQ(UserFolder("/p", ""), "/p");
    EXPECT_EQ(WorkingCopyPath("/p", "Гость"), "/p/Гость/TempFile.bmp");
    EXPECT_EQ(WorkingCopyPath("/p", ""), "/p/TempFile.bmp");
}

// The sample is named after the picture, whatever the template's kind and
// whatever the folders' names.
TEST(PromptSamplePath, NamedAfterTheCurrentFileInImgHelp)
{
    // The user's folder is replaced by Img/Help and the extension by ".bmp", while the base name
    // keeps its letter case, as in "CAR". Files other than gif, jpg and bmp have no sample, and
    // for them, as for an empty path, the result is empty.
    const struct {
        const char* currentFile;
        const char* sample;
    } cases[] = {
        {"/p/Гость/cat.gif", "/p/Img/Help/cat.bmp"},
        {"/p/Гость/cat.jpg", "/p/Img/Help/cat.bmp"},
        {"/p/Гость/cat.bmp", "/p/Img/Help/cat.bmp"},
        {"/p/my.gifs/cat.gif", "/p/Img/Help/cat.bmp"},
        {"/p/a.bmp/cat.gif", "/p/Img/Help/cat.bmp"},
        {"/p/Гость/cat.GIF", "/p/Img/Help/cat.bmp"},
        {"/p/Гость/CAR.gif", "/p/Img/Help/CAR.bmp"},
        {"/p/Гость/cat.png", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PromptSamplePath(c.currentFile, "/p"), QString(c.sample)) << c.currentFile;

    // A program folder named like a picture keeps its name in the sample path.
    EXPECT_EQ(PromptSamplePath("/home/u/pictures.gif/Гость/cat.gif", "/home/u/pictures.gif"),
              "/home/u/pictures.gif/Img/Help/cat.bmp");
}

// A sample set copied from Windows: "CAR.BMP" is the sample of CAR.gif, but a
// sample with the exact name comes first, and the base name must match exactly.
TEST(PromptSamplePath, FindsASampleWhoseExtensionIsInCapitals)
{
    // The two dog files differ only in letter case, so this set needs a file system that tells
    // such names apart.
    test::ProgramFolder folder;
    test::WriteBytes(folder.Path("Img/Help/CAR.BMP"), "x");
    test::WriteBytes(folder.Path("Img/Help/Fish.Bmp"), "x");
    test::WriteBytes(folder.Path("Img/Help/dog.BMP"), "x");
    test::WriteBytes(folder.Path("Img/Help/dog.bmp"), "x");
    const QString p = folder.path();
    EXPECT_EQ(PromptSamplePath(p + "/Гость/CAR.gif", p), p + "/Img/Help/CAR.BMP");
    EXPECT_EQ(PromptSamplePath(p + "/Гость/Fish.Gif", p), p + "/Img/Help/Fish.Bmp");
    EXPECT_EQ(PromptSamplePath(p + "/Гость/dog.gif", p), p + "/Img/Help/dog.bmp");
    // Only CAR.BMP exists, and it is no sample for "car". The plain lower-case path is returned
    // all the same, so a result that is not empty does not prove that the file is there.
    EXPECT_EQ(PromptSamplePath(p + "/Гость/car.gif", p), p + "/Img/Help/car.bmp");
}

} // namespace
} // namespace kol
