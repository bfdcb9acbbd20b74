#include "ui/application/one_program_per_folder.h"

#include "files/program_folders.h"
#include "ui/main_window/window_design.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QThread>

namespace kol {

namespace {

// The whole exchange: a later start writes the request, the running program
// answers once its window is in front.
const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaisedAnswer = "raised\n";

// Unix socket paths hold little more than 100 bytes.
constexpr qsizetype kMaxSocketPath = 100;

enum class Asked {
    Raised,    // the running program answered
    Sent,      // the request is in its queue, no answer yet
    NoProgram, // nobody listens
};

Asked AskToRaise(const QString& serverName, QDeadlineTimer deadline)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return Asked::NoProgram;
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return Asked::NoProgram;
    while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return socket.readLine() == kRaisedAnswer ? Asked::Raised : Asked::Sent;
}

} // namespace

QString RaiseServerName(const QString& programFolder)
{
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    const QString path = canonical.isEmpty() ? CleanAbsolutePath(programFolder) : canonical;
    const QString name =
        QStringLiteral("kolorashka-") +
        QString::fromLatin1(
            QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    // Qt puts a bare name into the temporary folder, which every user shares.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() &&
        JoinPath(runtime, name).toUtf8().size() < kMaxSocketPath)
        return JoinPath(runtime, name);
    return name;
}

OneProgramPerFolder::OneProgramPerFolder(const QString& programFolder)
    : lock_(programFolder), serverName_(RaiseServerName(programFolder))
{
}

OneProgramPerFolder::Start OneProgramPerFolder::Claim(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    bool sent = false;
    for (;;) {
        switch (lock_.TryTake()) {
        case ProgramFolderLock::State::Held:
            Listen();
            return Start::HoldsFolder;
        case ProgramFolderLock::State::Unavailable:
            return Start::NoLock;
        case ProgramFolderLock::State::HeldByAnother:
            break;
        }
        // A short wait for each answer, so that a program ending meanwhile
        // lets this start take the folder instead.
        const Asked asked = AskToRaise(
            serverName_, QDeadlineTimer(std::min<qint64>(deadline.remainingTime(), 1000)));
        if (asked == Asked::Raised)
            return Start::HandedOver;
        sent = sent || asked == Asked::Sent;
        if (deadline.hasExpired())
            return sent ? Start::HandedOver : Start::OtherSilent;
        QThread::msleep(50);
    }
}

void OneProgramPerFolder::Listen()
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed program: the lock says no program listens.
    QLocalServer::removeServer(serverName_);
    if (!server_.listen(serverName_))
        return;
    connect(&server_, &QLocalServer::newConnection, this, &OneProgramPerFolder::TakeRequests);
    // An ending program takes no more requests, so that a start meanwhile
    // waits for the folder instead of handing over to a window that goes.
    connect(qApp, &QCoreApplication::aboutToQuit, &server_, &QLocalServer::close);
}

void OneProgramPerFolder::TakeRequests()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(*socket); });
        Answer(*socket);
    }
}

void OneProgramPerFolder::Answer(QLocalSocket& socket)
{
    if (!socket.canReadLine())
        return;
    if (socket.readLine() == kRaiseRequest) {
        if (window_)
            BringToFront(*window_);
        socket.write(kRaisedAnswer);
    }
    socket.disconnectFromServer();
}

void OneProgramPerFolder::RaiseOnRequest(QWidget& window)
{
    window_ = &window;
}

void BringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->show();
        modal->raise();
        modal->activateWindow();
    }
}

void TellFolderIsBusy(const QString& programFolder)
{
    QMessageBox::warning(
        nullptr, ProgramTitle(),
        QApplication::translate("kol::OneProgramPerFolder",
                                "Колорашка уже открыта с папкой «%1», но её окно не "
                                "отвечает. Закройте его и запустите программу снова.")
            .arg(programFolder));
}

} // namespace kol
