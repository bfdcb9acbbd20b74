#include "files/prompt_sample.h"

#include "files/file_names.h"
#include "files/program_folders.h"

namespace kol {

QString PromptSamplePath(const QString& currentFile, const QString& programFolder)
{
    QString sample;
    if (HasExtension(currentFile, kGifExtension))
        sample = ReplaceExtension(currentFile, kGifExtension, kBmpExtension);
    else if (HasExtension(currentFile, kJpgExtension))
        sample = ReplaceExtension(currentFile, kJpgExtension, kBmpExtension);
    else if (HasExtension(currentFile, kBmpExtension))
        sample = currentFile;
    else
        return {};
    return JoinPath(HelpFolder(programFolder), FileNameOf(sample));
}

}  // namespace kol
