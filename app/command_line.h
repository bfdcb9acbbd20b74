#pragma once

#include <QCoreApplication>

class QTranslator;

namespace kol {

// Sets the program's name, version and desktop entry on the application, as
// the desktop, the About box and --version show them.
void NameTheProgram();

// Loads Qt's own texts (its dialogs, the command line's help) in Russian,
// like every text of the program; the translator stays empty where Qt's
// Russian translation is not installed. It may be loaded before the
// application exists and installed into each one made afterwards.
void LoadQtTexts(QTranslator& qtTexts);

// Answers --help, --help-all and --version on the terminal as Qt's command
// line parser does, with Qt's texts from qtTexts, and ends the program there.
// It runs before any window is made, so that the answers need no display.
void AnswerOnTerminal(int argc, char* argv[], QTranslator& qtTexts);

// Ends the program with a message on the terminal when its command line holds
// anything but Qt's own options (-platform, -style, ...), which the
// application has already taken out. The program takes no argument.
void RefuseUnknownArguments(const QCoreApplication& app);

} // namespace kol
