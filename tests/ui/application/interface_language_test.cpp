/*
 * Checks which language the interface takes and that its texts really change with it.
 * ChooseLanguage is tried on a table of requests, AvailableLanguages on the built translations and
 * on a made-up folder, and InterfaceTexts by looking up one text of the program and one of Qt. The
 * last test depends on order, since installed translators are shared by the whole application.
 */
#include "ui/application/interface_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kol::ChooseLanguage;
using kol::InterfaceTexts;
using kol::LanguageRequest;

// Qt Test runs each private slot as a test, and calls ChoosesTheLanguage once for every row of the
// slot with the _data ending.
class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void ChoosesTheLanguage_data();
    void ChoosesTheLanguage();
    void FindsTheLanguagesOfTheTranslationFiles();
    void LoadsTheProgramsAndQtsTexts();
};

void InterfaceLanguageTest::ChoosesTheLanguage_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");

    // The desktop's lists are those Qt gives for LANG (and LANGUAGE).
    const QStringList english{"en-GB", "en-Latn-GB"};
    const QStringList russian{"ru-RU", "ru-Cyrl-RU", "ru"};
    QTest::newRow("an English desktop") << ""
                                        << "" << english << "en";
    QTest::newRow("a Russian desktop") << ""
                                       << "" << russian << "ru";
    // C and POSIX name no language, so they end at Russian just as an empty list does.
    QTest::newRow("a C locale") << ""
                                << "" << QStringList{"C"} << "ru";
    QTest::newRow("POSIX") << ""
                           << "" << QStringList{"POSIX"} << "ru";
    QTest::newRow("no desktop language") << ""
                                         << "" << QStringList{} << "ru";
    QTest::newRow("a language there is no translation for")
        << ""
        << "" << QStringList{"de-DE", "de-Latn-DE", "de"} << "ru";
    QTest::newRow("German, then English")
        << ""
        << "" << QStringList{"de", "de-DE", "en", "en-US"} << "en";
    // The setting is taken without its spaces and in any letter case: " EN " counts as "en" and
    // wins over the Russian desktop.
    QTest::newRow("the setting over the desktop") << ""
                                                  << " EN " << russian << "en";
    // An unknown value is passed over, not obeyed or reported: "fr" is not available, so the
    // desktop's English decides.
    QTest::newRow("an unknown setting") << ""
                                        << "fr" << english << "en";
    QTest::newRow("the command line over the setting") << "ru"
                                                       << "en" << english << "ru";
    // Only the language part counts, so "en_US" matches "en".
    QTest::newRow("the command line with a country") << "en_US"
                                                     << "" << russian << "en";
    QTest::newRow("an unknown command line") << "xx"
                                             << "en" << russian << "en";
}

void InterfaceLanguageTest::ChoosesTheLanguage()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, setting);
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    const QStringList available{"ru", "en"};
    QCOMPARE(ChooseLanguage(LanguageRequest{commandLine, setting, desktop}, available), chosen);
}

void InterfaceLanguageTest::FindsTheLanguagesOfTheTranslationFiles()
{
    QCOMPARE(kol::AvailableLanguages(QStringLiteral(KOL_TRANSLATIONS_FOLDER)),
             (QStringList{"ru", "en"}));
    QTemporaryDir folder;
    // The files stay empty because only their names matter. Just the two kolorashka_*.qm files add
    // a language; "ru" is listed first even though it has no file here.
    for (const char* name : {"kolorashka_de.qm", "kolorashka_en.qm", "qtbase_fr.qm", "notes.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(kol::AvailableLanguages(folder.path()), (QStringList{"ru", "de", "en"}));
    // A folder that does not exist still leaves Russian.
    QCOMPARE(kol::AvailableLanguages(folder.filePath("missing")), QStringList{"ru"});
}

// The program's texts come from its translation and Qt's (the buttons of its
// dialogs) from Qt's, in the same language.
void InterfaceLanguageTest::LoadsTheProgramsAndQtsTexts()
{
    const QString folder = QStringLiteral(KOL_TRANSLATIONS_FOLDER);
    // The Russian text is itself the key, so it comes back unchanged when no translator knows it.
    const auto title = [] { return QCoreApplication::translate("kol::Program", "Колорашка"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        InterfaceTexts english;
        QVERIFY(english.Load("en", folder));
        english.Install();
        QCOMPARE(title(), "Kolorashka");
        QCOMPARE(cancel(), "Cancel");
    }
    // The translators went with their object.
    QCOMPARE(title(), "Колорашка");
    InterfaceTexts russian;
    QVERIFY(russian.Load("ru", folder));
    russian.Install();
    QCOMPARE(title(), "Колорашка");
    // This is the line that proves the Russian translation of Qt is loaded; the title would read
    // the same with no translator at all.
    QCOMPARE(cancel(), "Отмена");

    InterfaceTexts missing;
    QVERIFY(!missing.Load("de", folder));
}

// No widgets are made, so a plain core application without a display is enough.
QTEST_GUILESS_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
