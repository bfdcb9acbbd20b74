#include "files/prompt_sample.h"

#include "files/file_names.h"
#include "files/program_folders.h"

namespace kol {

QString PromptSamplePath(const QString& currentFile, const QString& programFolder)
{
    const QString sample = WithPictureExtension(currentFile, kBmpExtension);
    if (sample.isEmpty())
        return {};
    return JoinPath(HelpFolder(programFolder), FileNameOf(sample));
}

}  // namespace kol
