#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace kol {

// The program's name as the windows and the terminal show it, in the
// language of the texts; the application's own name (which names its cache
// folders) stays the same in every language.
inline QString ProgramTitle()
{
    return QCoreApplication::translate("kol::Program", "Колорашка");
}

// The locale that numbers in the texts are written in (a decimal comma in
// Russian, a point in English), named by each translation.
inline QLocale TextsLocale()
{
    return QLocale(QCoreApplication::translate("kol::Program", "ru_RU",
                                               "the locale of the numbers in the texts"));
}

} // namespace kol
