/*
 * Turns the current picture's name into the path of its prompt sample, trying the exact ".bmp"
 * name first and listing the help folder only when no such file is there.
 */
#include "files/prompt_sample.h"

#include "files/file_names.h"
#include "files/program_folders.h"

#include <QDir>
#include <QFileInfo>

namespace kol {

namespace {

// A file of helpFolder named sampleName up to the letter case of its extension.
QString SampleInAnyExtensionCase(const QString& helpFolder, const QString& sampleName)
{
    const QString base = BaseNameOf(sampleName);
    const QStringList files = QDir(helpFolder).entryList(QDir::Files | QDir::Hidden);
    // The base name must match exactly and only the extension may vary: for "cat.bmp" the file
    // "cat.BMP" is taken, "Cat.bmp" is not. The first match in the listing wins.
    for (const QString& name : files)
        if (BaseNameOf(name) == base && HasExtension(name, kBmpExtension))
            return JoinPath(helpFolder, name);
    return {};
}

} // namespace

QString PromptSamplePath(const QString& currentFile, const QString& programFolder)
{
    const QString sample = WithPictureExtension(currentFile, kBmpExtension);
    if (sample.isEmpty())
        return {};
    const QString helpFolder = HelpFolder(programFolder);
    const QString path = JoinPath(helpFolder, FileNameOf(sample));
    if (QFileInfo(path).isFile())
        return path;
    const QString otherCase = SampleInAnyExtensionCase(helpFolder, FileNameOf(sample));
    // With no match the exact path is still returned, which keeps an empty result for names
    // without a picture extension.
    return otherCase.isEmpty() ? path : otherCase;
}

} // namespace kol
