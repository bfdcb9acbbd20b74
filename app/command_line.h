#pragma once

#include <QCoreApplication>

namespace kol {

class InterfaceTexts;

// Sets the program's name, version and desktop entry on the application, as
// the desktop and the About box show them. The name is the program's own,
// in any language: Qt makes the folders of a program's caches from it.
void NameTheProgram();

// Chooses the language of the texts (--lang, then the settings file of the
// program folder, then the desktop's language), loads it into texts and
// installs it; then answers --help, --help-all and --version on the terminal
// as Qt's command line parser does, in that language, and ends the program
// there. It runs before any window is made, so that the answers need no
// display; texts are to be installed again into the windows' application.
// A --lang naming a language the program does not have ends the program with
// a message that lists the languages it has.
void ChooseLanguageAndAnswer(int argc, char* argv[], InterfaceTexts& texts);

// Ends the program with a message on the terminal when its command line holds
// anything but --lang and Qt's own options (-platform, -style, ...), which the
// application has already taken out. The program takes no argument.
void RefuseUnknownArguments(const QCoreApplication& app);

} // namespace kol
