#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

// The language of the program's texts. The texts are written in Russian in
// the sources; every other language is a translation, kolorashka_<code>.qm,
// in the program's translations folder. Qt's own texts (its dialogs, the
// command line's help) come in the same language from Qt's translations.
namespace kol {

inline const QString kSourceLanguage = QStringLiteral("ru");

// Where the language may be asked for, strongest first: the command line
// (--lang en), the settings file ([INTERFACE] Language=en), the desktop
// (QLocale::system().uiLanguages(), such as "en-GB", "en").
struct LanguageRequest {
    QString commandLine;
    QString setting;
    QStringList desktop;
};

// The language codes of the translations in folder, from their file names,
// with the source language first.
QStringList AvailableLanguages(const QString& folder);

// The code of the language asked for ("en" for "en-GB" or "EN") when it is
// available, else nothing.
QString AvailableLanguage(const QString& asked, const QStringList& available);

// The language to show. The command line and the setting name a language by
// its code in any letter case; one that is not available is passed over. The
// desktop's list is read in its order and its first available language
// wins; a C or POSIX locale, which names no language, means Russian, as does
// a list with nothing available.
QString ChooseLanguage(const LanguageRequest& request, const QStringList& available);

// The folder of the translations: installed in share/kolorashka/translations
// beside the program's lib/kolorashka, built in translations beside the
// program. Needs an application object (for the program's path).
QString TranslationsFolder();

// The translators of one language, kept for the whole run: loaded once and
// installed into each application object made afterwards (the terminal's,
// then the windows').
class InterfaceTexts {
public:
    // Loads the program's translation of language from folder (none for
    // Russian) and Qt's own. Returns false when the program's translation
    // is missing or cannot be read; Qt's texts are optional.
    bool Load(const QString& language, const QString& folder);
    void Install();
    const QString& language() const { return language_; }

private:
    QString language_ = kSourceLanguage;
    QTranslator program_;
    QTranslator qt_;
};

} // namespace kol
