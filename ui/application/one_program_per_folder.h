#pragma once

#include "files/program_folder_lock.h"

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>

class QLocalSocket;

namespace kol {

// One running program per program folder, so that two windows never write
// their pictures over each other's. The program that holds the folder's
// lock listens under a name made from the folder's path; a later start on
// the same folder finds the lock held, asks the running program to bring its
// window to the front, and ends.
class OneProgramPerFolder : public QObject {
    Q_OBJECT
public:
    enum class Start {
        HoldsFolder, // this program has the folder: it runs
        NoLock,      // the folder takes no lock (read-only): it runs anyway
        HandedOver,  // the running program was asked to show its window
        OtherSilent, // a running program holds the folder and does not answer
    };

    explicit OneProgramPerFolder(const QString& programFolder);

    // Takes the folder, or hands the start over to the program that has it.
    // A program that is just starting or ending may take a moment to answer
    // or to let the folder go; this waits for it at most `patience`.
    Start Claim(std::chrono::milliseconds patience = std::chrono::seconds(5));

    // From now on a later start's request brings window to the front.
    void RaiseOnRequest(QWidget& window);

    QString serverName() const { return serverName_; }

private:
    void Listen();
    void TakeRequests();
    void Answer(QLocalSocket& socket);

    ProgramFolderLock lock_;
    QString serverName_;
    QLocalServer server_;
    QPointer<QWidget> window_;
};

// The name the program on programFolder listens under: in the user's runtime
// folder where there is one, the same for every spelling of the folder's path.
QString RaiseServerName(const QString& programFolder);

// Shows the window, brings it out of the taskbar and in front of the others
// and gives it the keyboard; a modal window open over it comes first.
void BringToFront(QWidget& window);

// The box of a start that found the folder held by a program that does not
// answer.
void TellFolderIsBusy(const QString& programFolder);

} // namespace kol
