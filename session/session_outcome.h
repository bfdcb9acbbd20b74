#pragma once

#include <QString>
#include <QStringList>

namespace kol {

// Which picture the session holds after a command.
enum class PictureChange {
    kSame,
    // Another picture was opened: the window lays it out and shows it.
    kOpened,
    // The picture left at a step came back, its coloured copy not written:
    // the window shows it at fit, as the child left it.
    kBack,
};

// What a command of the picture session did, for the window to show: the
// session shows nothing itself.
struct SessionOutcome {
    // The command did what it was asked.
    bool done = true;
    // Why not, in the command's own words (an opening's, a save's). The
    // window shows it, except where the description of the command says
    // otherwise (an automatic opening stays quiet).
    QString reason;
    // What else went wrong on the way, to be shown in this order: the writes
    // on threads of their own that failed, the write of the picture left
    // that brought it back. These are always shown.
    QStringList failures;
    PictureChange picture = PictureChange::kSame;

    // The command stops, with its reason.
    SessionOutcome& Stop(const QString& why = {})
    {
        done = false;
        if (!why.isEmpty())
            reason = why;
        return *this;
    }
};

} // namespace kol
