/*
 * Picks the language of the texts and loads its translators. Translation file names give the list
 * of codes, requests are matched against that list, and the chosen code goes to Load. Install
 * follows Load, because it skips translators that are still empty.
 */
#include "ui/application/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace kol {

namespace {

const QString kTranslationPrefix = QStringLiteral("kolorashka_");

// "en-GB" and "en_GB" are English; "EN" too.
QString LanguageOf(const QString& name)
{
    return name.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
}

} // namespace

QString AvailableLanguage(const QString& asked, const QStringList& available)
{
    const QString language = LanguageOf(asked.trimmed());
    // An empty request gives an empty code, which AvailableLanguages never lists, so it counts as
    // not available.
    return available.contains(language) ? language : QString();
}

QStringList AvailableLanguages(const QString& folder)
{
    QStringList languages{kSourceLanguage};
    const QStringList files = QDir(folder).entryList({kTranslationPrefix + QStringLiteral("*.qm")},
                                                     QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Cuts the prefix and the three characters of ".qm": "kolorashka_en.qm" gives "en".
        const QString language = file.mid(kTranslationPrefix.size()).chopped(3).toLower();
        if (!language.isEmpty() && !languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString ChooseLanguage(const LanguageRequest& request, const QStringList& available)
{
    for (const QString& asked : {request.commandLine, request.setting}) {
        const QString language = AvailableLanguage(asked, available);
        if (!language.isEmpty())
            return language;
    }
    for (const QString& asked : request.desktop) {
        // Ends the search at once: "C" followed by "en" gives Russian even when English is
        // available.
        if (asked == QLatin1String("C") || asked == QLatin1String("POSIX"))
            return kSourceLanguage;
        const QString language = AvailableLanguage(asked, available);
        if (!language.isEmpty())
            return language;
    }
    return kSourceLanguage;
}

QString TranslationsFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed =
        program.filePath(QStringLiteral("../../share/kolorashka/translations"));
    // A program in /usr/lib/kolorashka looks in /usr/share/kolorashka/translations; without that
    // folder, the one beside the program is used.
    if (QDir(installed).exists())
        return QDir::cleanPath(installed);
    return program.filePath(QStringLiteral("translations"));
}

bool InterfaceTexts::Load(const QString& language, const QString& folder)
{
    // Set before loading, so language() names the requested language even when Load returns false.
    language_ = language;
    bool loaded = true;
    if (language != kSourceLanguage)
        loaded = program_.load(kTranslationPrefix + language, folder);
    // Qt's texts are English in its sources, so its English translation
    // only fixes plural forms; it is loaded all the same, for a language
    // that has it.
    (void)qt_.load(QStringLiteral("qtbase_") + language,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded;
}

void InterfaceTexts::Install()
{
    // Empty for Russian, which loads nothing here, and after a failed load.
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
}

} // namespace kol
