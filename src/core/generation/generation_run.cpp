// The body of a generation job: the steps every mode shares and the mode-specific pools and pairs.
#include <chrono>
#include <optional>

#include "chart/chart_complement.h"
#include "generation/builtin_lists.h"
#include "generation/classic_text.h"
#include "generation/english_names.h"
#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "generation/pairing.h"
#include "generation/pool_records.h"
#include "generation/shuffle.h"
#include "numerology/char_record.h"
#include "numerology/name_score.h"
#include "numerology/verdicts.h"
#include "poetry/source_search.h"
#include "rating/name_rating.h"
#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk_literal.h"
#include "time/clock.h"

namespace lumivo {
namespace {

constexpr auto kBatchInterval = std::chrono::milliseconds(100);

ResultList listOf(NamingMode mode) {
    switch (mode) {
        case NamingMode::HighScore:
            return ResultList::HighScore;
        case NamingMode::SuperLucky:
            return ResultList::SuperLucky;
        case NamingMode::Poetry:
            return ResultList::Poetry;
        case NamingMode::Combination:
            return ResultList::Combination;
        case NamingMode::PetName:
            return ResultList::PetName;
        case NamingMode::PoemSources:
            return ResultList::PoemSources;
        default:
            return ResultList::English;
    }
}

class JobRun {
  public:
    JobRun(const GenerationRequest& request, ReferenceStore& store, GenerationSink& sink,
           const std::shared_ptr<JobControlState>& control, SourceSearcher* searcher, const Clock& clock)
        : req_(request),
          store_(store),
          sink_(sink),
          control_(*control),
          controlHandle_(control),
          searcher_(searcher),
          clock_(clock),
          seed_(request.shuffleSeed ? *request.shuffleSeed : seedFromClock(clock)) {}

    void run() {
        sink_.jobStarted(req_.mode);
        if (req_.familyName.empty()) {
            ask(JobNotice::Kind::NoFamilyName);
            sink_.jobFinished(req_.mode, JobOutcome::NoFamilyName);
            return;
        }
        sink_.modeStarted(req_.mode);
        // A failure this thread met before the job is no part of it.
        store_.takeFailure();
        if (!runMode() || !tellReadFailure()) return;
        sink_.jobFinished(req_.mode, JobOutcome::Completed);
    }

  private:
    // Returns false when the job was cancelled: a cancelled job leaves the window to its successor.
    bool runMode() {
        switch (req_.mode) {
            case NamingMode::Classic:
                return runClassic();
            case NamingMode::English:
                return runEnglish();
            case NamingMode::HighScore:
                return runHighScore();
            case NamingMode::SuperLucky:
                return runSuperLucky();
            case NamingMode::Poetry:
            case NamingMode::Combination:
            case NamingMode::PetName:
                return runUnshuffled();
            case NamingMode::PoemSources:
                return runPoemSources();
        }
        return true;
    }

    const std::string& characterSet() const { return givenNameChars(req_.sex); }

    bool runClassic() {
        sink_.setClassicText("");
        std::vector<std::string> items = classicItems(req_.sex, req_.givenLength);
        std::erase_if(items, [&](const std::string& given) { return !admitted(given); });
        shuffleInPlace(items, seed_);
        std::string text = layOutClassicNames(req_.familyName, items, req_.givenLength);
        if (!control_.checkpoint()) return false;
        sink_.setClassicText(text);
        return true;
    }

    bool runEnglish() {
        std::vector<EnglishNameRow> rows = englishNameRows(store_, req_.englishGivenName, req_.englishStyle,
                                                           req_.englishShortest, req_.englishLongest);
        if (!control_.checkpoint()) return false;
        sink_.namesReady(req_.mode);
        if (!rows.empty()) sink_.appendEnglishRows(std::move(rows));
        return true;
    }

    bool runHighScore() {
        std::vector<std::string> chars = splitCharacters(characterSet());
        shuffleInPlace(chars, seed_);
        chars.resize(std::min(chars.size(), size_t(req_.givenLength == 2 ? 400 : 1000)));
        chars.push_back(req_.familyName);
        PairingResult names;
        if (!pairPool(chars, names)) return false;

        int threshold = req_.givenLength == 2 ? 90 : 0;
        if (req_.givenLength == 2 && req_.generationChar.enabled) {
            threshold = 0;
            if (!ask(JobNotice::Kind::GenerationCharShowsAll)) return false;
        }
        return listScoredNames(names.givenNames, threshold, 10001, true);
    }

    bool runSuperLucky() {
        std::vector<std::string> pool = splitCharacters(characterSet());
        shuffleInPlace(pool, seed_);
        pool.push_back(req_.familyName);

        // Millions of names, of which a few listed: they are scored by their characters' counts and
        // only the listed ones are written out.
        SuperLuckyPairs names(SuperLuckyFilter::fromRows(req_.filters));
        bool ok = walkPool(pool, [&](const std::string& c, const CharRecord& r) { names.add(c, r.element); });
        if (!ok) return false;
        finishCache();
        if (!prepareComplement()) return false;
        prepareFavour();
        int threshold = superLuckyThreshold(familyTianGeVerdict(req_.familyName, cache_, verdicts_));
        names.prepare(req_.familyName, cache_, verdicts_, threshold);
        return listScoredNamesFrom(names, threshold, 100001, true);
    }

    // 诗词起名, 组合起名 and 起小名: the pool in the order the user gave it, every score listed.
    bool runUnshuffled() {
        std::vector<std::string> pool;
        if (req_.mode == NamingMode::Poetry) {
            pool = poetryPool(req_.poemChars, req_.familyName);
        } else if (req_.mode == NamingMode::Combination) {
            pool = combinationPool(req_.combinationText, req_.familyName);
        } else {
            pool = petNamePool(req_.familyName);
        }
        PairingResult names;
        if (req_.mode == NamingMode::PetName) {
            bool ok = walkPool(pool, [&](const std::string& c, const CharRecord&) {
                if (std::string name = petName(c, req_.petStyle); !name.empty())
                    names.givenNames.push_back(name);
            });
            if (!ok) return false;
            finishCache();
        } else if (!pairPool(pool, names)) {
            return false;
        }
        sink_.namesReady(req_.mode);
        return listScoredNames(names.givenNames, 0, names.givenNames.size(), false);
    }

    // 从诗集中找名字: the search pairs and scores the names itself, as it must score them all to keep
    // the best; the job lends it its pause and cancel.
    bool runPoemSources() {
        // A data file of the original nine tables has no collections: say so, then list nothing.
        if (!hasPoemCollections(store_) && !ask(JobNotice::Kind::NoPoemCollections)) return false;
        std::optional<SourceSearcher> own;
        SourceSearcher& searcher = searcher_ != nullptr ? *searcher_ : own.emplace(store_);
        std::optional<SourceSearchResult> found = searcher.search(
            {req_.familyName, req_.sex, req_.collection}, [this] { return control_.checkpoint(); });
        if (!found) return false;
        sink_.namesReady(req_.mode);
        std::vector<NameCandidate> rows;
        rows.reserve(found->names.size());
        for (const SourcedName& name : found->names) {
            rows.push_back(sourcedNameCandidate(static_cast<int>(rows.size() + 1), req_.familyName, name));
            mark(rows.back(), name.givenName);
        }
        if (!control_.checkpoint()) return false;
        sink_.replaceRows(listOf(req_.mode), std::move(rows));
        return true;
    }

    // The pairing of 高分起名, 诗词起名 and 组合起名, with its message for one-character names.
    bool pairPool(const std::vector<std::string>& pool, PairingResult& out) {
        PairingPlan plan = planPairing(req_.givenLength, req_.generationChar);
        if (plan.kind == PairingKind::Single && !ask(JobNotice::Kind::SingleCharacterNames)) return false;
        const std::vector<std::string> copy = pool;  // the second characters, fixed before the walk
        bool ok =
            walkPool(pool, [&](const std::string& c, const CharRecord&) { appendPairs(plan, c, copy, out); });
        if (!ok) return false;
        finishCache();
        return true;
    }

    // Looks the pool's elements up (a few queries for the whole pool) and hands the usable ones to `use`,
    // in pool order.
    template <typename Use>
    bool walkPool(const std::vector<std::string>& pool, Use&& use) {
        verdicts_ = VerdictTables::load(store_);
        cache_.reserve(pool.size() + 3);
        std::vector<CharRecord> records = poolRecords(store_, pool);
        for (size_t i = 0; i < pool.size(); ++i) {
            if (!control_.checkpoint()) return false;
            const bool fits = usable(records[i]);
            cache_.add(std::move(records[i]));
            if (!fits) continue;
            usableChars_.push_back(pool[i]);
            use(pool[i], cache_.records().back());
        }
        return control_.checkpoint();
    }

    // After the pool: the family name's own characters (when it has two) and the fixed generation character.
    void finishCache() {
        std::vector<std::string> family = splitCharacters(req_.familyName);
        if (family.size() > 1)
            for (const std::string& c : family) cache_.add(lookupCharRecord(store_, c));
        // The family name counts by its surname forms, whatever the pool holds of the same characters.
        std::vector<CharRecord> familyRecords;
        familyRecords.reserve(family.size());
        for (const std::string& c : family) familyRecords.push_back(lookupFamilyCharRecord(store_, c));
        cache_.setFamily(std::move(familyRecords));
        const GenerationCharSetting& g = req_.generationChar;
        if (g.enabled) cache_.add(lookupCharRecord(store_, g.fixSecond ? g.secondChar : g.thirdChar));
    }

    // The given names of the other scored modes, as texts.
    class NameTexts {
      public:
        NameTexts(const std::vector<std::string>& names, const JobRun& job) : names_(names), job_(job) {}
        bool next() { return ++at_ <= names_.size(); }
        bool holdsFamily() const { return containsWholeCharacter(text(), job_.req_.familyName); }
        int32_t score() {
            score_ = scoreName(job_.req_.familyName, text(), job_.cache_, job_.verdicts_);
            return score_.score;
        }
        const NameScore& scored() const { return score_; }
        const std::string& text() const { return names_[at_ - 1]; }

      private:
        const std::vector<std::string>& names_;
        const JobRun& job_;
        size_t at_ = 0;
        NameScore score_;
    };

    bool listScoredNames(const std::vector<std::string>& names, int threshold, size_t capacity,
                         bool stopsEarly) {
        NameTexts texts(names, *this);
        return listScoredNamesFrom(texts, threshold, capacity, stopsEarly);
    }

    // `names` walks the given names in order: next(), then holdsFamily(), score() and, for a listed
    // name, scored() and text().
    template <typename Names>
    bool listScoredNamesFrom(Names& names, int threshold, size_t capacity, bool stopsEarly) {
        const ResultList list = listOf(req_.mode);
        std::vector<NameCandidate> rows;  // every row filled so far, in generation order
        rows.reserve(capacity);           // the pre-sized list: rows never move while it fills
        size_t handedOver = 0;
        auto lastFlush = clock_.now();
        const bool batches = sink_.showsBatches();
        auto flush = [&] {
            if (!batches || handedOver == rows.size()) return;
            sink_.appendRows(
                list, std::vector<NameCandidate>(rows.begin() + static_cast<long>(handedOver), rows.end()));
            handedOver = rows.size();
            lastFlush = clock_.now();
        };
        size_t step = 0;
        while (names.next()) {
            if (!control_.checkpoint(flush)) return false;
            if (names.holdsFamily()) continue;
            // The user's filters only look at names that would be listed: their texts are made for them
            // alone. A row's marks are worked out once, before the last filter reads them.
            if (names.score() >= threshold && complements(names.text()) && favours(names.text())) {
                // Made in its place at the end of the list, and taken back when the last filter refuses it.
                NameCandidate& row = rows.emplace_back(makeNameCandidate(
                    static_cast<int>(rows.size() + 1), req_.familyName, names.text(), names.scored()));
                mark(row, names.text());
                if (!admittedBy(row)) rows.pop_back();
            }
            if (stopsEarly) {
                if (rows.size() == 1 && handedOver == 0) {
                    flush();
                    sink_.firstRowListed(req_.mode);
                }
                if (rows.size() + 1 == capacity) break;
            }
            if ((++step & 1023) == 0 && clock_.now() - lastFlush >= kBatchInterval) flush();
        }
        flush();
        if (!control_.checkpoint()) return false;
        sortByScore(rows);
        sink_.replaceRows(list, std::move(rows));
        return true;
    }

    // With 排除谐音不雅、字义不佳的名字 on, a name that sounds like a bad word, holds a character of unfit
    // meaning or is rated 差 is not listed; the list still fills to its capacity with the others.
    bool admitted(const std::string& given) {
        if (!req_.avoidUnfit) return true;
        NameCandidate marks;
        mark(marks, given);
        return admittedBy(marks);
    }
    bool admittedBy(const NameCandidate& row) const {
        return !req_.avoidUnfit || (row.note.empty() && row.rating != RatingLevel::Poor);
    }

    // Every listed row carries what speaks against its name (a homophone, a character of unfit
    // meaning) and its 名字评价, whether or not such names are skipped, so that every list can mark and
    // sort it. The rater is made with the first row: a run that lists nothing reads nothing.
    void mark(NameCandidate& row, std::string_view given) {
        if (!rater_) {
            rater_.emplace(store_, req_.familyName, req_.sex);
            // The readings of the pool in one query rather than one per character met.
            rater_->prefetch(usableChars_);
        }
        row.rating = rater_->rateWithNote(given, row.note, &row.ratingMerit);
    }

    // 补八字所缺五行: keeps the names with a given-name character of an element the chart lacks. A chart
    // that lacks nothing is said so, and the run goes on without the filter. False when cancelled.
    bool prepareComplement() {
        if (!req_.complementChart) return true;
        const std::optional<ChartNeeds> needs = chartNeeds(*req_.complementChart);
        if (!needs) return true;  // the window and the command line refuse such a date before the run
        if (needs->missing.empty()) return ask(JobNotice::Kind::ChartLacksNothing);
        missingElements_ = needs->missing;
        return true;
    }

    bool complements(const std::string& given) const {
        return missingElements_.empty() || carriesAnyElement(givenElements(given), missingElements_);
    }

    // 按喜用神选字: keeps the names with a given-name character of a 喜用神 element.
    void prepareFavour() {
        if (!req_.favourChart) return;
        // The window and the command line refuse a date the chart does not serve before the run.
        if (const std::optional<ChartBalance> balance = chartBalance(*req_.favourChart))
            favourElements_ = favourInUse(*balance, req_.chosenFavour);
    }

    bool favours(const std::string& given) const {
        return favourElements_.empty() || carriesAnyElement(givenElements(given), favourElements_);
    }

    std::vector<std::string> givenElements(const std::string& given) const {
        std::vector<std::string> elements;
        for (const std::string& c : splitCharacters(given)) {
            const CharRecord* r = cache_.find(c);
            elements.push_back(r ? r->element : std::string());
        }
        return elements;
    }

    // A read of the reference data that failed during the run took its rows for none: the list may lack
    // names, and the user is told why. False when the job was cancelled meanwhile.
    bool tellReadFailure() {
        const StoreError failure = store_.takeFailure();
        if (!failure.failed()) return true;
        return ask(JobNotice::Kind::ReadFailure, failure);
    }

    // Tells the user and waits until they have closed the notice; false when the job was cancelled
    // meanwhile.
    bool ask(JobNotice::Kind kind, const StoreError& failure = {}) {
        const JobNotice notice{kind, failure};
        {
            std::lock_guard lock(control_.mutex);
            control_.messageOpen = true;
        }
        std::weak_ptr<JobControlState> weak = controlHandle_;
        sink_.showNotice(notice, [weak] {
            if (auto c = weak.lock()) {
                std::lock_guard lock(c->mutex);
                c->messageOpen = false;
                c->changed.notify_all();
            }
        });
        std::unique_lock lock(control_.mutex);
        control_.changed.wait(lock, [&] { return !control_.messageOpen || control_.cancelled; });
        return !control_.cancelled;
    }

    const GenerationRequest& req_;
    ReferenceStore& store_;
    GenerationSink& sink_;
    JobControlState& control_;
    std::weak_ptr<JobControlState> controlHandle_;
    SourceSearcher* searcher_;  // the job's kept set-up of 从诗集中找名字, or none
    const Clock& clock_;        // times the batches
    uint32_t seed_;             // the shuffled modes' order
    CharRecordCache cache_;
    VerdictTables verdicts_;
    std::optional<NameRater> rater_;
    std::vector<std::string> usableChars_;  // GBK, the pool's characters a name may use
    std::string missingElements_;  // GBK, the elements the chart lacks, while 补八字所缺五行 filters
    std::string favourElements_;   // GBK, the 喜用神, while 按喜用神选字 filters
};

}  // namespace

void runGenerationJob(const GenerationRequest& request, ReferenceStore& store, GenerationSink& sink,
                      const std::shared_ptr<JobControlState>& control, SourceSearcher* searcher,
                      const Clock& clock) {
    JobRun(request, store, sink, control, searcher, clock).run();
}

}  // namespace lumivo
