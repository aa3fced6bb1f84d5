#include "platform/system/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/WindowInternal.h"

namespace {

// The one request a later copy sends; anything else that arrives is ignored.
const QByteArray kForwardRequest = "forward\n";
constexpr int kWaitMilliseconds = 1000;

// A folder that only the user can enter: the user's runtime folder, else a folder of the user's
// own in the temporary folder. Empty when there is none (someone else made that folder).
QString SocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo runtimeInfo(runtime);
    if (!runtime.isEmpty() && runtimeInfo.isDir() && runtimeInfo.ownerId() == getuid()) {
        return runtime;
    }
    const QString own = QDir::tempPath() + QStringLiteral("/kiyorin-%1").arg(getuid());
    QDir().mkdir(own);
    const QFileInfo info(own);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid()) {
        return {};
    }
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

QString SocketPathOf(const std::string& sjisKey)
{
    const QString folder = SocketFolder();
    if (folder.isEmpty()) {
        return {};
    }
    const QByteArray key(sjisKey.data(), qsizetype(sjisKey.size()));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return folder + QStringLiteral("/kiyorin-%1.sock").arg(QString::fromLatin1(hash.left(24)));
}

// True when a running copy listens at the path and took the request.
bool AskRunningCopy(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kWaitMilliseconds)) {
        return false;
    }
    socket.write(kForwardRequest);
    const bool sent = socket.waitForBytesWritten(kWaitMilliseconds);
    socket.disconnectFromServer();
    return sent;
}

QWidget* UppermostWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->isVisible()) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace

struct SingleInstance::Impl {
    std::unique_ptr<QLocalServer> server;
    bool holder = false;
    int answered = 0;

    bool Listen(const QString& path);
    void Serve(QLocalSocket* socket);
};

bool SingleInstance::Impl::Listen(const QString& path)
{
    // The socket is made in place (no access options, which would replace an existing socket),
    // so that a second program's listen fails while the first one's socket is there; the
    // folder keeps other users out.
    server = std::make_unique<QLocalServer>();
    if (!server->listen(path)) {
        server.reset();
        return false;
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this]() {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            Serve(socket);
        }
    });
    return true;
}

void SingleInstance::Impl::Serve(QLocalSocket* socket)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket]() {
        // A request is one short line; a peer that sends more is not listened to.
        if (socket->bytesAvailable() > kForwardRequest.size() * 4) {
            socket->abort();
            return;
        }
        if (!socket->canReadLine()) {
            return;
        }
        if (socket->readLine(kForwardRequest.size() + 1) == kForwardRequest) {
            ++answered;
            BringUppermostWindowForward();
        }
        socket->disconnectFromServer();
    });
}

SingleInstance::SingleInstance() : impl_(std::make_unique<Impl>()) {}

SingleInstance::~SingleInstance()
{
    if (impl_->server) {
        impl_->server->close();
    }
}

bool SingleInstance::Claim(const std::string& sjisKey)
{
    Platform::EnsureApplication();
    if (impl_->holder) {
        return true;
    }
    const QString path = SocketPathOf(sjisKey);
    if (path.isEmpty()) {
        impl_->holder = true;  // no private folder: the program runs unguarded
        return true;
    }
    if (!impl_->Listen(path)) {
        if (AskRunningCopy(path)) {
            return false;
        }
        // Nobody answers: the socket was left by a copy that ended without closing it.
        QLocalServer::removeServer(path);
        impl_->Listen(path);
    }
    impl_->holder = true;
    return true;
}

bool SingleInstance::IsHolder() const
{
    return impl_->holder;
}

int SingleInstance::RequestsAnswered() const
{
    return impl_->answered;
}

std::string SingleInstance::SocketPath(const std::string& sjisKey)
{
    return TextCodec::FromNativePath(SocketPathOf(sjisKey).toStdString());
}

void SingleInstance::BringUppermostWindowForward()
{
    WindowInternal::BringForward(UppermostWindow());
}
