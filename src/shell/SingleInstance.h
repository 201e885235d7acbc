// One running window per device root. The first start listens on a local
// socket named from a hash of the root's program folder (and the user); a
// later start connects, sends "raise" and its FILE argument, and exits 0.
// A socket file left by a killed run answers nobody and is removed, so it
// never blocks a start; a lock file makes two starts at the same moment
// take turns.
//
// Use:
//   SingleInstance instance;
//   if (instance.claim(SingleInstance::serverName(files), file) == SingleInstance::Claim::Forwarded)
//       return 0;
//   connect(&instance, &SingleInstance::activationRequested, ...);  // raise, open the file
#pragma once
#include <QLocalServer>
#include <QObject>
#include <QString>

#include "platform/DeviceFileSystem.h"

class QWidget;

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,      // this process listens: it is the running instance
        Forwarded,  // another instance of the root runs and has the request
        Failed,     // neither (no socket could be made): run without one
    };

    explicit SingleInstance(QObject* parent = nullptr);

    // The socket name of a device root: its program folder's host path.
    static QString serverName(const DeviceFileSystem& files);

    // Hands `file` (a host path, made absolute here; empty for none) to the
    // instance listening on `name`. True when one is there: it accepted the
    // connection (a busy instance reads the request once it is free).
    static bool forwardToRunning(const QString& name, const QString& file, int timeoutMs = 2000);

    // Forwards to a running instance, or else becomes the one that listens.
    Claim claim(const QString& name, const QString& file);

    // Brings a window to the front; the window manager may refuse.
    static void bringToFront(QWidget& window);

Q_SIGNALS:
    // A later start asked for the window; `file` is its FILE argument, an
    // absolute host path, or empty.
    void activationRequested(const QString& file);

private:
    void accept();
    QLocalServer server_;
};
