#pragma once

#include <QCoreApplication>
#include <QString>

namespace kol {

// The program's name as the windows and the terminal show it, in the
// language of the texts; the application's own name (which names its cache
// folders) stays the same in every language.
inline QString ProgramTitle()
{
    return QCoreApplication::translate("kol::Program", "Колорашка");
}

} // namespace kol
