/*
 * Makes the first start listen on a local socket and lets later starts hand it their file. claim()
 * tries forwardToRunning() and listens only when nobody accepts the connection; accept() is the
 * receiving end, which gathers bytes up to the NUL, answers and emits activationRequested. The
 * server is a member, so the object must live as long as requests are to be received.
 */
#include "shell/SingleInstance.h"

#include <unistd.h>

#include <memory>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

namespace {

// The request: "raise\n", the file's UTF-8 bytes, a NUL (a path holds none).
constexpr char Request[] = "raise\n";
constexpr char Answer[] = "ok\n";
constexpr int LockWaitMs = 5000;

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

QString SingleInstance::serverName(const DeviceFileSystem& files) {
    std::filesystem::path folder = files.hostPath(u"\\Program Files\\Sumora").value_or("");
    std::error_code ec;
    // Resolves links and dots, so different spellings of one folder give the same name; on an
    // error the path is used as it was.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
    if (!ec) folder = canonical;
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(folder.string()), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("sumora-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash.left(24)));
}

bool SingleInstance::forwardToRunning(const QString& name, const QString& file, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray request(Request);
    // Made absolute here because the running instance may have another working directory.
    if (!file.isEmpty()) request += QFileInfo(file).absoluteFilePath().toUtf8();
    request += '\0';
    socket.write(request);
    socket.waitForBytesWritten(timeoutMs);
    // The answer only says the request was read; a busy instance reads it later.
    while (!socket.canReadLine() && socket.waitForReadyRead(timeoutMs)) {
    }
    return true;
}

SingleInstance::Claim SingleInstance::claim(const QString& name, const QString& file) {
    // The lock lasts until this function returns. Without it, two starts could both find nobody
    // listening, and the second would remove the socket the first had just made.
    QLockFile lock(QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock")));
    lock.setStaleLockTime(0);  // stale only when its process is gone
    lock.tryLock(LockWaitMs);  // without it the start goes on: it is never blocked
    if (forwardToRunning(name, file)) return Claim::Forwarded;
    // Only reached when no instance accepted a connection; a leftover socket file would make
    // listen fail.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(name) ? Claim::First : Claim::Failed;
}

void SingleInstance::bringToFront(QWidget& window) {
    window.show();
    // Clears just the minimized bit, so a maximized window stays maximized.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A request may arrive in several pieces, so each connection keeps its own buffer between
        // readyRead signals.
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            *received += socket->readAll();
            const qsizetype end = received->indexOf('\0');
            if (end < 0) return;
            const QByteArray request = received->left(end);
            received->clear();
            if (!request.startsWith(Request)) {
                socket->disconnectFromServer();
                return;
            }
            // Answered before the signal is emitted, so the waiting start does not depend on how
            // long the handler takes.
            socket->write(Answer);
            socket->flush();
            socket->disconnectFromServer();
            // sizeof counts the literal's closing NUL: 7 - 1 = 6 bytes are skipped, and what is
            // left is the path, or empty.
            Q_EMIT activationRequested(QString::fromUtf8(request.mid(qsizetype(sizeof(Request) - 1))));
        });
    }
}
