#include "command_line.h"

#include "ui/main_window/window_design.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace kol {

namespace {

struct ProgramOptions {
    QCommandLineOption help;
    QCommandLineOption version;
};

ProgramOptions AddOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Раскраска для детей.\n"
                       "Программа работает в текущей папке: картинки для раскрашивания лежат в её\n"
                       "папке Img, раскрашенные сохраняются в папку пользователя рядом с Img.\n"
                       "Команда kolorashka запускает программу в папке ~/.local/share/kolorashka\n"
                       "и при первом запуске заполняет её картинками."));
    return {parser.addHelpOption(), parser.addVersionOption()};
}

} // namespace

void NameTheProgram()
{
    QCoreApplication::setApplicationName(kProgramTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(KOL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KOL_APP_ID));
}

void LoadQtTexts(QTranslator& qtTexts)
{
    (void)qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void AnswerOnTerminal(int argc, char* argv[], QTranslator& qtTexts)
{
    QCoreApplication terminal(argc, argv);
    if (!qtTexts.isEmpty())
        QCoreApplication::installTranslator(&qtTexts);
    QCommandLineParser parser;
    const ProgramOptions options = AddOptions(parser);
    // Qt's own options are not known here (an unknown argument is refused once
    // the application has taken those out), so the answers do not wait for a
    // command line without errors. Each of them ends the program.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(terminal); // Qt's own options are listed only from here
    if (parser.isSet(options.help))
        parser.showHelp();
    if (parser.isSet(options.version))
        parser.showVersion();
}

void RefuseUnknownArguments(const QCoreApplication& app)
{
    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(QStringLiteral("Лишний аргумент «%1».")
                                    .arg(parser.positionalArguments().constFirst())));
        std::exit(1);
    }
}

} // namespace kol
