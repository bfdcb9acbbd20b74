/*
 * Turns the text typed as a user name into the name of one folder inside the program folder. The
 * text is trimmed, a reserved name is swapped and the rules are checked; for a new user the name
 * then takes an existing folder's spelling and the folder is made. No state is kept between calls:
 * the choice itself carries name, verdict and reason from step to step.
 */
#include "files/user_name.h"

#include "files/file_names.h"
#include "files/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class UserNameTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::UserName)
};

} // namespace

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Everything up to and including the space goes, so " \tМаша\n" gives "Маша". Blanks inside
    // the text stay, and a text of blanks alone ends with begin == end and gives an empty string.
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

bool IsControlCharacter(QChar c)
{
    return c < u' ' || c == u'\x7F';
}

namespace {

bool IsFolderSeparator(QChar c)
{
    return c == u'/' || c == u'\\' || c == u':';
}

// Why IsAcceptableUserName refuses name; empty when it does not.
QString RefusalReason(const QString& name)
{
    // The first rule broken supplies the message: a name that holds a tab and is also too long is
    // reported for the tab.
    if (std::any_of(name.begin(), name.end(), IsControlCharacter))
        return UserNameTexts::tr("В имени не может быть управляющих знаков (перевода строки, "
                                 "табуляции и подобных).");
    if (name.size() > kMaxUserNameLength)
        return UserNameTexts::tr("Имя не может быть длиннее %1 знаков.").arg(kMaxUserNameLength);
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        std::any_of(name.begin(), name.end(), IsFolderSeparator))
        return UserNameTexts::tr("Имя не может содержать знаки / \\ : и не может быть "
                                 "точкой или двумя точками.");
    return {};
}

} // namespace

QString ExistingSpellingOf(const QString& programFolder, const QString& name)
{
    if (name.isEmpty())
        return name;
    const QFileInfo exact(UserFolder(programFolder, name));
    // exists() follows links and is false for a broken one, so isSymLink() is needed to see that
    // the name is taken by a link.
    if (exact.exists() || exact.isSymLink())
        return name;
    // Sorted, so that when several folders differ from the name only in letter case, the first in
    // name order is taken.
    QStringList folders =
        QDir(programFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    // ChooseUserName replaces only the exact spelling "Img". A typed "img" gets this far, and
    // skipping Img keeps it from becoming the templates' folder.
    for (const QString& folder : folders)
        if (folder != QLatin1String("Img") && folder.compare(name, Qt::CaseInsensitive) == 0)
            return folder;
    return name;
}

bool IsAcceptableUserName(const QString& name)
{
    return RefusalReason(name).isEmpty();
}

UserNameChoice ChooseUserName(const QString& editText)
{
    UserNameChoice choice;
    choice.name = TrimBlanks(editText);
    // Img holds the templates; a user of that name gets a folder of their own.
    if (choice.name == QLatin1String("Img"))
        choice.name = QStringLiteral("Img2");
    // Checked after trimming and swapping, so outer blanks do not count towards the length limit.
    choice.reason = RefusalReason(choice.name);
    choice.accepted = choice.reason.isEmpty();
    return choice;
}

UserNameChoice ChooseNewUserName(const QString& programFolder, const QString& editText)
{
    UserNameChoice choice = ChooseUserName(editText);
    // A refused name must not reach the calls below, which build paths from it: ".." would lead
    // out of the program folder.
    if (!choice.accepted)
        return choice;
    choice.name = ExistingSpellingOf(programFolder, choice.name);
    QString error;
    if (!MakeUserFolder(programFolder, choice.name, &error)) {
        choice.accepted = false;
        choice.reason = UserNameTexts::tr("Имя «%1» нельзя взять. %2").arg(choice.name, error);
    }
    return choice;
}

QString RenamedUserPicturePath(const QString& programFolder, const QString& newUserName,
                               const QString& currentFile)
{
    if (!currentFile.isEmpty()) {
        // Only the file name of currentFile is used; its folder, the old user's, is replaced by
        // the new user's.
        const QString own =
            JoinPath(UserFolder(programFolder, newUserName), FileNameOf(currentFile));
        if (QFileInfo(own).isFile())
            return own;
    }
    return currentFile;
}

} // namespace kol
