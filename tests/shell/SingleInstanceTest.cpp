// One window per device root: a second start's request reaches the first,
// with its file made absolute, and a socket left by a killed run never
// blocks a start.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUuid>
#include <cstring>
#include <future>

#include "shell/SingleInstance.h"
#include "support/TempRoot.h"

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

struct SingleInstanceTest : ::testing::Test {
    void SetUp() override { ensureApplication(); }
    void TearDown() override { QLocalServer::removeServer(name); }
    const QString name = QStringLiteral("sumora-test-") + QUuid::createUuid().toString(QUuid::Id128);

    // What a second start does, in a thread of its own so this one can serve.
    std::future<SingleInstance::Claim> secondStart(const QString& file) {
        return std::async(std::launch::async, [this, file] { return SingleInstance().claim(name, file); });
    }
};

TEST_F(SingleInstanceTest, ASecondStartHandsItsFileToTheFirst) {
    SingleInstance first;
    ASSERT_EQ(first.claim(name, QString()), SingleInstance::Claim::First);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    auto second = secondStart(QStringLiteral("work/sent.suw"));
    ASSERT_TRUE(asked.wait(5000));
    EXPECT_EQ(second.get(), SingleInstance::Claim::Forwarded);
    EXPECT_EQ(asked.at(0).at(0).toString(), QDir::current().absoluteFilePath(QStringLiteral("work/sent.suw")));

    auto third = secondStart(QString());
    ASSERT_TRUE(asked.wait(5000));
    EXPECT_EQ(third.get(), SingleInstance::Claim::Forwarded);
    EXPECT_EQ(asked.at(1).at(0).toString(), QString());
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledRunDoesNotBlockAStart) {
    // A socket file nobody listens on, as a killed run leaves it.
    const QByteArray path = QDir(QDir::tempPath()).filePath(name).toUtf8();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(QString::fromUtf8(path)));

    EXPECT_FALSE(SingleInstance::forwardToRunning(name, QString(), 500));
    SingleInstance first;
    ASSERT_EQ(first.claim(name, QString()), SingleInstance::Claim::First);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    auto second = secondStart(QString());
    EXPECT_TRUE(asked.wait(5000));
    EXPECT_EQ(second.get(), SingleInstance::Claim::Forwarded);
}

TEST_F(SingleInstanceTest, TheNameFollowsTheRootsProgramFolder) {
    TempRoot a, b;
    const QString nameA = SingleInstance::serverName(DeviceFileSystem::withRoot(a.path()));
    EXPECT_EQ(nameA, SingleInstance::serverName(DeviceFileSystem::withRoot(a.path() / "x" / "..")));
    EXPECT_NE(nameA, SingleInstance::serverName(DeviceFileSystem::withRoot(b.path())));
}

}  // namespace
