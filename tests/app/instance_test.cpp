// The single-instance guard, in the process and between two real starts of the program.
#include <QFileInfo>
#include <QProcess>

#include "app_test_support.h"

namespace lumivo::app::testing {
namespace {

class InstanceTest : public AppTest {
  protected:
    QProcess* startProgram() {
        auto* p = new QProcess;
        p->setProgram(QStringLiteral(LUMIVO_PROGRAM));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);  // the XDG folders of this test go along
        p->start();
        EXPECT_TRUE(p->waitForStarted(20000));
        return p;
    }
    void expectQuietExit(QProcess* p) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_EQ(p->readAllStandardOutput(), QByteArray());
        EXPECT_EQ(p->readAllStandardError(), QByteArray());
    }
};

TEST_F(InstanceTest, ASecondGuardOfTheSameNameIsRefusedUntilTheFirstGoes) {
    QString lock = InstanceGuard::defaultLockPath();
    EXPECT_TRUE(lock.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    auto first = std::make_unique<InstanceGuard>();
    InstanceGuard second;
    EXPECT_TRUE(first->acquire(lock));
    EXPECT_FALSE(second.acquire(lock));
    first.reset();
    EXPECT_TRUE(second.acquire(lock));
}

TEST_F(InstanceTest, ASecondWindowInTheSameRunIsNotShown) {
    openWindow();
    AppContext other;
    other.paths = paths();
    MainWindow second(other);
    EXPECT_FALSE(second.onMainWindowCreated());
    EXPECT_FALSE(second.isVisible());
}

TEST_F(InstanceTest, ASecondStartBringsTheOpenWindowToTheFront) {
    MainWindow& first = openWindow();
    first.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isMinimized(); }, 5000));
    AppContext other;
    other.paths = paths();
    MainWindow second(other);
    EXPECT_FALSE(second.onMainWindowCreated());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first.isMinimized() && first.isVisible(); }, 5000));
}

TEST_F(InstanceTest, ASecondStartEndsAtOnceWithStatusZeroAndSaysNothing) {
    QString lock = InstanceGuard::defaultLockPath();
    // While this test holds the lock, the program is the second instance.
    {
        InstanceGuard held;
        ASSERT_TRUE(held.acquire(lock));
        std::unique_ptr<QProcess> second(startProgram());
        expectQuietExit(second.get());
    }
    // Now the program is the first: it takes the lock and stays; a further start ends at once.
    std::unique_ptr<QProcess> first(startProgram());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(lock); }, 60000));
    std::unique_ptr<QProcess> second(startProgram());
    expectQuietExit(second.get());
    EXPECT_EQ(first->state(), QProcess::Running);

    // A first instance that died without cleaning up leaves a lock that the next start takes over.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_TRUE(QFileInfo::exists(lock));
    InstanceGuard next;
    EXPECT_TRUE(next.acquire(lock));
}

}  // namespace
}  // namespace lumivo::app::testing
