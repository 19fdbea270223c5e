// Many random sequences of start, pause, continue and cancel on one job, and shutdowns in the middle:
// none may hang, crash or race (the thread-sanitizer build runs this too).
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "generation/generation_job.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "support/recording_sink.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::RecordingSink;

class JobStress : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

GenerationRequest randomRequest(std::mt19937& rng) {
    static const NamingMode modes[] = {NamingMode::HighScore,   NamingMode::SuperLucky, NamingMode::Classic,
                                       NamingMode::Combination, NamingMode::PetName,    NamingMode::English};
    GenerationRequest r;
    r.mode = modes[rng() % std::size(modes)];
    r.familyName = rng() % 2 ? "张"_gbk : "欧阳"_gbk;
    r.givenLength = rng() % 3 ? 2 : 1;  // one-character names wait for a message
    r.sex = "男"_gbk;
    r.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    r.combinationText = "明伟修安"_gbk;
    r.englishGivenName = "安明"_gbk;
    r.shuffleSeed = static_cast<uint32_t>(rng());
    return r;
}

TEST_F(JobStress, RandomStartPauseContinueCancelSequences) {
    std::mt19937 rng(2026);
    auto sink = std::make_shared<RecordingSink>();
    sink->holdMessages = (rng() % 2) != 0;
    GenerationJob job(store);
    for (int step = 0; step < 300; ++step) {
        switch (rng() % 5) {
            case 0:
                job.start(randomRequest(rng), sink);
                break;
            case 1:
                job.pause();
                break;
            case 2:
                job.resume();
                break;
            case 3:
                job.cancel();
                break;
            case 4:
                std::this_thread::yield();
                break;
        }
        if (!job.isRunning()) {
            EXPECT_FALSE(job.isPaused());
        }
    }
    job.cancel();
    EXPECT_FALSE(job.isRunning());
}

TEST_F(JobStress, ShutdownDuringARunningAndDuringAPausedJob) {
    std::mt19937 rng(7);
    for (bool paused : {false, true}) {
        auto sink = std::make_shared<RecordingSink>();
        {
            GenerationJob job(store);
            GenerationRequest r = randomRequest(rng);
            r.mode = NamingMode::SuperLucky;
            job.start(r, sink);
            if (paused) job.pause();
        }  // the job goes first, then the store may close: nothing runs after this point
        EXPECT_TRUE(store.isOpen());
    }
    EXPECT_TRUE(store.close());
}

TEST(LoadShutdown, ClosingWhileTheDataStillLoadLeavesTheStoreClosed) {
    lumivo::testing::TempDir dir;
    lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
    for (int attempt = 0; attempt < 20; ++attempt) {
        ReferenceStore store;
        std::atomic<bool> done{false};
        std::thread loader([&] {
            loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr);
            done = true;
        });
        // As the window does at shutdown: close until the loader has ended, then once more. Each
        // attempt lets the loader get a little further first.
        for (int spin = 0; spin < attempt * 200; ++spin) std::this_thread::yield();
        while (!done) {
            store.close();
            std::this_thread::yield();
        }
        loader.join();
        store.close();
        EXPECT_FALSE(store.isOpen());
        EXPECT_FALSE(store.select("select 1").hasRow());
    }
}

}  // namespace
}  // namespace lumivo
