#pragma once

#include <QCoreApplication>

namespace kol {

// Sets the program's name, version and desktop entry on the application, as
// the desktop, the About box and --version show them.
void NameTheProgram();

// Answers --help, --help-all and --version on the terminal as Qt's command
// line parser does, in Russian like the rest of the program, and ends the
// program there. It runs before any window is made, so that the answers need
// no display.
void AnswerOnTerminal(int argc, char* argv[]);

// Ends the program with a message on the terminal when its command line holds
// anything but Qt's own options (-platform, -style, ...), which the
// application has already taken out. The program takes no argument.
void RefuseUnknownArguments(const QCoreApplication& app);

} // namespace kol
