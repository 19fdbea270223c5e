#pragma once
// A fixed set of generation runs covering every naming mode, each reduced to a checksum of everything
// the job showed (events, messages, every cell of every list, the classic text, the English rows). Used
// to hold the outputs steady while the job's inner workings change.
#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "generation/name_row_text.h"
#include "support/recording_sink.h"
#include "text/gbk.h"

namespace lumivo::testing {

struct ModeRun {
    std::string label;  // what the run is, for messages
    GenerationRequest request;
};

struct RunDigest {
    size_t rows = 0;  // rows of the run's list (English rows for the English mode)
    uint64_t checksum = 0;
};

// FNV-1a over the bytes, each piece closed by a separator so that moving bytes between pieces shows.
class Fnv {
  public:
    void add(std::string_view bytes) {
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ULL;
        hash_ = (hash_ ^ 0x1F) * 0x100000001b3ULL;
    }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The digests were pinned when a job's message carried the dialog's title (提示) and an icon number (0
// none, 1 information, 2 warning); these bytes stand in for them, so that the pinned runs still compare.
inline void addFormerMessageBytes(Fnv& h, JobNotice::Kind kind) {
    int icon = 1;
    if (kind == JobNotice::Kind::NoFamilyName) icon = 0;
    if (kind == JobNotice::Kind::GenerationCharShowsAll || kind == JobNotice::Kind::ReadFailure) icon = 2;
    h.add(utf8ToGbk("提示"));
    h.add(std::to_string(icon));
}

inline RunDigest runAndDigest(ReferenceStore& store, const GenerationRequest& request) {
    RecordingSink sink;
    runGenerationJob(request, store, sink, std::make_shared<JobControlState>());
    RunDigest d;
    Fnv h;
    for (const std::string& e : sink.events) h.add(e);
    for (const JobNotice& n : sink.notices) {
        h.add(noticeText(n));
        addFormerMessageBytes(h, n.kind);
    }
    for (const auto& [list, rows] : sink.lists) {
        h.add(std::to_string(static_cast<int>(list)));
        d.rows += rows.size();
        for (const NameCandidate& row : rows) {
            for (int c = 0; c < kNameColumnCount; ++c) h.add(nameCell(row, static_cast<NameColumn>(c)));
            h.add(std::to_string(row.score));
        }
    }
    for (const EnglishNameRow& row : sink.english) {
        ++d.rows;
        for (const std::string& cell : row.cells) h.add(cell);
    }
    h.add(sink.classicText);
    d.checksum = h.value();
    return d;
}

// Every mode with the inputs that steer it: lengths, sexes, one- and two-character family names, the
// generation character, each filter row, each pet style, poem boxes; the shuffled modes once per seed.
inline std::vector<ModeRun> modeRuns(const std::vector<uint32_t>& seeds) {
    std::vector<ModeRun> runs;
    auto make = [](NamingMode mode, const char* family, const char* sex, int length) {
        GenerationRequest r;
        r.mode = mode;
        r.familyName = utf8ToGbk(family);
        r.sex = utf8ToGbk(sex);
        r.givenLength = length;
        return r;
    };
    auto add = [&](std::string label, GenerationRequest r) {
        runs.push_back({std::move(label), std::move(r)});
    };
    const std::array<bool, 5> allElements = {true, true, true, true, true};
    for (uint32_t seed : seeds) {
        const std::string s = " seed " + std::to_string(seed);
        GenerationRequest r = make(NamingMode::Classic, "张", "男", 2);
        r.shuffleSeed = seed;
        add("classic 张 男 2" + s, r);
        r = make(NamingMode::Classic, "欧阳", "女", 1);
        r.shuffleSeed = seed;
        add("classic 欧阳 女 1" + s, r);

        r = make(NamingMode::HighScore, "张", "男", 2);
        r.shuffleSeed = seed;
        add("high-score 张 男 2" + s, r);
        r = make(NamingMode::HighScore, "欧阳", "女", 2);
        r.shuffleSeed = seed;
        add("high-score 欧阳 女 2" + s, r);
        r = make(NamingMode::HighScore, "王", "男", 1);
        r.shuffleSeed = seed;
        add("high-score 王 男 1" + s, r);
        r = make(NamingMode::HighScore, "李", "男", 2);
        r.generationChar = {true, false, true, "", utf8ToGbk("明")};
        r.shuffleSeed = seed;
        add("high-score 李 男 2 third 明" + s, r);

        r = make(NamingMode::SuperLucky, "张", "男", 2);
        r.filters[kMustHaveRow] = {true, allElements};
        r.shuffleSeed = seed;
        add("super-lucky 张 男 all" + s, r);
        r = make(NamingMode::SuperLucky, "欧阳", "女", 1);
        r.filters[kSecondCharRow] = {true, {true, true, false, false, false}};
        r.filters[kThirdCharRow] = {true, {false, false, true, false, false}};
        r.shuffleSeed = seed;
        add("super-lucky 欧阳 女 second 金木 third 水" + s, r);
        r = make(NamingMode::SuperLucky, "王", "男", 2);
        r.filters[kThirdCharRow] = {true, {false, false, false, false, false}};
        r.shuffleSeed = seed;
        add("super-lucky 王 男 third none ticked" + s, r);
        r = make(NamingMode::SuperLucky, "明", "女", 2);
        r.filters[kMustHaveRow] = {true, {false, true, true, true, true}};
        r.filters[kMustNotHaveRow] = {true, {false, false, false, true, false}};
        r.shuffleSeed = seed;
        add("super-lucky 明 女 must 木水火土 not 火" + s, r);
    }

    GenerationRequest r = make(NamingMode::Poetry, "李", "男", 2);
    const char* poem = "床前明月光疑是地上霜举头望明月低头思故乡";
    std::vector<std::string> chars;
    for (size_t i = 0; poem[i] != 0; i += 3) chars.push_back(utf8ToGbk(std::string(poem + i, 3)));
    for (size_t i = 0; i < chars.size(); ++i) r.poemChars.push_back({chars[i], i % 4 != 1});
    add("poetry 李 2", r);
    r.givenLength = 1;
    add("poetry 李 1", r);

    r = make(NamingMode::Combination, "欧阳", "男", 2);
    r.combinationText = utf8ToGbk("明伟,修 A文阳");
    add("combination 欧阳 2", r);
    r = make(NamingMode::Combination, "张", "女", 1);
    r.combinationText = utf8ToGbk("静怡张雨");
    add("combination 张 1", r);
    r = make(NamingMode::Combination, "张", "男", 2);
    r.combinationText = utf8ToGbk("志强伟明");
    r.generationChar = {true, true, false, utf8ToGbk("志"), ""};
    add("combination 张 2 second 志", r);

    for (PetStyle style : {PetStyle::DoubleA, PetStyle::XiaoA, PetStyle::AEr, PetStyle::AhA}) {
        r = make(NamingMode::PetName, "张", "男", 2);
        r.petStyle = style;
        add("pet " + std::to_string(static_cast<int>(style)), r);
    }

    const std::pair<const char*, int> english[] = {{"小明", 1}, {"志强", 3}, {"安", 2}, {"伟", 0}};
    for (auto [given, style] : english) {
        r = make(NamingMode::English, "张", "男", 2);
        r.englishGivenName = utf8ToGbk(given);
        r.englishStyle = style;
        add(std::string("english ") + given + " " + std::to_string(style), r);
    }
    return runs;
}

struct PinnedDigest {
    const char* label;
    size_t rows;
    uint64_t checksum;
};

// Runs every case and compares it with its pinned digest. On any difference the whole table as the
// code gives it now is printed, ready to be pinned after a deliberate change.
inline void expectPinnedDigests(ReferenceStore& store, const std::vector<ModeRun>& runs,
                                const std::vector<PinnedDigest>& pinned) {
    std::string table;
    bool same = runs.size() == pinned.size();
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunDigest d = runAndDigest(store, runs[i].request);
        char line[256];
        std::snprintf(line, sizeof line, "    {\"%s\", %zu, 0x%016" PRIx64 "},\n", runs[i].label.c_str(),
                      d.rows, d.checksum);
        table += line;
        if (i >= pinned.size()) continue;
        EXPECT_EQ(runs[i].label, pinned[i].label);
        EXPECT_EQ(d.rows, pinned[i].rows) << runs[i].label;
        EXPECT_EQ(d.checksum, pinned[i].checksum) << runs[i].label;
        same = same && d.rows == pinned[i].rows && d.checksum == pinned[i].checksum;
    }
    EXPECT_EQ(runs.size(), pinned.size()) << "one pinned digest per run";
    if (!same) ADD_FAILURE() << "digests now:\n" << table;
}

}  // namespace lumivo::testing
