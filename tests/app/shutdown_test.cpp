// The real program ended from outside: a signal to end takes the normal shutdown, which saves the
// settings; a kill that allows nothing still finds every record on disk, saved when it was made.
#include <signal.h>

#include <QProcess>

#include "app_test_support.h"
#include "text/gbk.h"

namespace lumivo::app::testing {
namespace {

class ShutdownTest : public AppTest {
  protected:
    // The program with a record made and a family name typed (tests/app/probe), "ready" once both are.
    std::unique_ptr<QProcess> startReady() {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStringLiteral(LUMIVO_SHUTDOWN_PROBE));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);  // the XDG folders of this test go along
        p->start();
        EXPECT_TRUE(p->waitForStarted(20000));
        QByteArray out;
        while (!out.contains("ready\n") && p->waitForReadyRead(60000)) out += p->readAllStandardOutput();
        EXPECT_TRUE(out.contains("ready\n")) << p->readAllStandardError().toStdString();
        return p;
    }
    static constexpr std::string_view kRecord = "名字记录=张 伟;13;18;土火;8 13 6 18 6;金火土;77|";
};

TEST_F(ShutdownTest, ASignalToEndSavesTheInputsAndTheRecords) {
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        std::filesystem::remove(settingsFile());
        std::unique_ptr<QProcess> program = startReady();
        ASSERT_EQ(::kill(static_cast<pid_t>(program->processId()), signalNumber), 0);
        ASSERT_TRUE(program->waitForFinished(60000));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0);
        const std::string saved = readSettingsFile();
        EXPECT_NE(saved.find(gbk("姓氏=欧阳\n")), std::string::npos) << gbkToUtf8(saved);
        EXPECT_NE(saved.find(gbk(kRecord)), std::string::npos) << gbkToUtf8(saved);
    }
}

TEST_F(ShutdownTest, AKilledProgramHasItsRecordsOnDiskAlready) {
    std::unique_ptr<QProcess> program = startReady();
    program->kill();  // SIGKILL: no handler, no shutdown
    ASSERT_TRUE(program->waitForFinished(60000));
    EXPECT_EQ(program->exitStatus(), QProcess::CrashExit);
    const std::string saved = readSettingsFile();
    EXPECT_NE(saved.find(gbk(kRecord)), std::string::npos) << gbkToUtf8(saved);
    // The family name typed after the record was lost with the process: the record's save is the
    // only one that ran.
    EXPECT_EQ(saved.find(gbk("欧阳")), std::string::npos) << gbkToUtf8(saved);
}

}  // namespace
}  // namespace lumivo::app::testing
