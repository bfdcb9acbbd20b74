#include "command_line.h"

#include "files/ini_file.h"
#include "files/program_folders.h"
#include "files/program_version.h"
#include "files/settings.h"
#include "ui/application/interface_language.h"
#include "ui/widgets/program_title.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

namespace kol {

namespace {

class CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::CommandLine)

public:
    static QString Description()
    {
        return tr("Раскраска для детей.\n"
                  "Программа работает в текущей папке: картинки для раскрашивания лежат в её\n"
                  "папке Img, раскрашенные сохраняются в папку пользователя рядом с Img.\n"
                  "Команда kolorashka запускает программу в папке ~/.local/share/kolorashka\n"
                  "и при первом запуске заполняет её картинками.");
    }
};

struct ProgramOptions {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption language;
};

QCommandLineOption LanguageOption()
{
    return QCommandLineOption(
        QStringLiteral("lang"),
        CommandLineTexts::tr("Язык программы: %1 (без этого - язык рабочего стола).")
            .arg(AvailableLanguages(TranslationsFolder()).join(QStringLiteral(", "))),
        CommandLineTexts::tr("язык"));
}

ProgramOptions AddOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(CommandLineTexts::Description());
    QCommandLineOption language = LanguageOption();
    parser.addOption(language);
    return {parser.addHelpOption(), parser.addVersionOption(), language};
}

[[noreturn]] void EndWithMessage(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(ProgramTitle()), qPrintable(message));
    std::exit(1);
}

// The language a parent set in the program folder's settings file, if any;
// a file that cannot be read is reported by the window later.
QString LanguageSetting()
{
    const std::optional<IniFile> ini =
        IniFile::Load(SettingsFilePath(CurrentProgramFolder()), nullptr);
    return ini ? ReadInterfaceLanguage(*ini) : QString();
}

// The language from the command line, the settings and the desktop, loaded
// and installed. An unknown --lang is refused in the language the program
// would have chosen without it.
void LoadChosenLanguage(const QString& commandLine, InterfaceTexts& texts)
{
    const QString folder = TranslationsFolder();
    const QStringList available = AvailableLanguages(folder);
    const QString language = ChooseLanguage(
        {commandLine, LanguageSetting(), QLocale::system().uiLanguages()}, available);
    if (!texts.Load(language, folder))
        (void)texts.Load(kSourceLanguage, folder);
    texts.Install();
    if (!commandLine.isEmpty() && AvailableLanguage(commandLine, available).isEmpty())
        EndWithMessage(CommandLineTexts::tr("Языка «%1» в программе нет, есть: %2.")
                           .arg(commandLine, available.join(QStringLiteral(", "))));
}

} // namespace

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Колорашка"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
}

void ChooseLanguageAndAnswer(int argc, char* argv[], InterfaceTexts& texts)
{
    QCoreApplication terminal(argc, argv);
    // Qt's own options are not known here (an unknown argument is refused once
    // the application has taken those out), so the answers do not wait for a
    // command line without errors. Each of them ends the program.
    QCommandLineParser languageParser;
    const QCommandLineOption language = LanguageOption();
    languageParser.addOption(language);
    languageParser.parse(QCoreApplication::arguments());
    LoadChosenLanguage(languageParser.value(language), texts);

    QCommandLineParser parser;
    const ProgramOptions options = AddOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(terminal); // Qt's own options are listed only from here
    if (parser.isSet(options.help))
        parser.showHelp();
    if (parser.isSet(options.version)) {
        // The name as the windows show it, which is not the application's.
        std::printf("%s %s\n", qPrintable(ProgramTitle()), kProgramVersion);
        std::exit(0);
    }
}

void RefuseUnknownArguments(const QCoreApplication& app)
{
    QCommandLineParser parser;
    AddOptions(parser);
    // Qt's own message names the application, whose name is the same in
    // every language; ours names the program as the windows do.
    if (!parser.parse(app.arguments()))
        EndWithMessage(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        EndWithMessage(CommandLineTexts::tr("Лишний аргумент «%1».")
                           .arg(parser.positionalArguments().constFirst()));
}

} // namespace kol
