#include "files/user_name.h"

#include "files/cp1251.h"
#include "files/file_names.h"
#include "files/program_folders.h"

#include <QFileInfo>

namespace kol {

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

bool IsAcceptableUserName(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':')
            return false;
    return EncodableInCp1251(name);
}

UserNameChoice ChooseUserName(const QString& editText)
{
    UserNameChoice choice;
    choice.name = TrimBlanks(editText);
    // Img holds the templates; a user of that name gets a folder of their own.
    if (choice.name == QLatin1String("Img"))
        choice.name = QStringLiteral("Img2");
    if (!IsAcceptableUserName(choice.name)) {
        choice.reason = EncodableInCp1251(choice.name)
                            ? QStringLiteral("Имя не может содержать знаки / \\ : и не может быть "
                                             "точкой или двумя точками.")
                            : QStringLiteral("В имени есть буквы, которые нельзя сохранить в "
                                             "настройках (кодировка Windows-1251).");
        return choice;
    }
    choice.accepted = true;
    return choice;
}

QString RenamedUserPicturePath(const QString& programFolder, const QString& newUserName,
                               const QString& currentFile)
{
    if (!currentFile.isEmpty()) {
        const QString own = JoinPath(UserFolder(programFolder, newUserName), FileNameOf(currentFile));
        if (QFileInfo(own).isFile())
            return own;
    }
    return currentFile;
}

}  // namespace kol
