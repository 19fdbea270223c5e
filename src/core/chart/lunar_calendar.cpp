#include "chart/lunar_calendar.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace lumivo {
namespace {

// The months from the one holding the winter solstice of year - 1 up to the one before the month that
// holds the winter solstice of the year: twelve, or thirteen with a leap month among them.
struct SolsticeYear {
    std::vector<int64_t> starts;  // first day (Julian day number) of each month, and of the next eleventh
    std::vector<int> numbers;     // 11, 12, 1, 2 ...
    std::vector<bool> leap;
};

class CalendarCache {
  public:
    static CalendarCache& instance() {
        static CalendarCache cache;
        return cache;
    }

    const std::array<AstronomicalMoment, 24>& terms(int year) {
        std::lock_guard lock(mutex_);
        return termsLocked(year);
    }

    LunarDate lunarDate(int64_t day, int year) {
        std::lock_guard lock(mutex_);
        // A day of the year lies in the solstice year that ends with this year's eleventh month, unless it
        // comes after that month has begun.
        const SolsticeYear* s = &solsticeYearLocked(year);
        if (day >= s->starts.back()) s = &solsticeYearLocked(year + 1);
        if (day < s->starts.front()) s = &solsticeYearLocked(year - 1);
        size_t i = 0;
        while (i + 2 < s->starts.size() && s->starts[i + 1] <= day) ++i;
        return {s->numbers[i], s->leap[i], static_cast<int>(day - s->starts[i] + 1)};
    }

    std::vector<AstronomicalMoment> newMoons(int year) {
        std::lock_guard lock(mutex_);
        std::vector<AstronomicalMoment> result;
        int k = lunationNear(static_cast<double>(julianDayNumber(year, 1, 1))) - 1;
        for (;; ++k) {
            const AstronomicalMoment& m = newMoonLocked(k);
            int y = cstDateTime(m.cst).year;
            if (y > year) break;
            if (y == year) result.push_back(m);
        }
        return result;
    }

  private:
    const std::array<AstronomicalMoment, 24>& termsLocked(int year) {
        auto& slot = terms_[year];
        if (!slot) {
            slot = std::make_unique<std::array<AstronomicalMoment, 24>>();
            for (int n = 1; n <= 24; ++n) (*slot)[n - 1] = solarTermMoment(year, n);
        }
        return *slot;
    }

    const AstronomicalMoment& newMoonLocked(int lunation) {
        auto it = newMoons_.find(lunation);
        if (it == newMoons_.end()) it = newMoons_.emplace(lunation, newMoonMoment(lunation)).first;
        return it->second;
    }

    int64_t newMoonDay(int lunation) { return calendarDayOf(newMoonLocked(lunation).cst); }

    // The number of the new moon that begins the month holding a given day.
    int lunationOfMonthHolding(int64_t day) {
        int k = lunationNear(static_cast<double>(day));
        while (newMoonDay(k) > day) --k;
        while (newMoonDay(k + 1) <= day) ++k;
        return k;
    }

    const SolsticeYear& solsticeYearLocked(int year) {
        auto& slot = solsticeYears_[year];
        if (slot) return *slot;
        slot = std::make_unique<SolsticeYear>();
        SolsticeYear& s = *slot;

        const int64_t solsticeBefore = calendarDayOf(termsLocked(year - 1)[23].cst);
        std::vector<int64_t> principal{solsticeBefore};
        for (int i = 1; i < 24; i += 2) principal.push_back(calendarDayOf(termsLocked(year)[i].cst));
        const int first = lunationOfMonthHolding(solsticeBefore);
        const int last = lunationOfMonthHolding(principal.back());
        for (int k = first; k <= last; ++k) s.starts.push_back(newMoonDay(k));

        const int months = last - first;
        int leapIndex = -1;
        if (months == 13) {
            for (int i = 1; i < months && leapIndex < 0; ++i) {
                bool holdsPrincipal = false;
                for (int64_t p : principal) holdsPrincipal |= p >= s.starts[i] && p < s.starts[i + 1];
                if (!holdsPrincipal) leapIndex = i;
            }
        }
        int number = 11;
        for (int i = 0; i < months; ++i) {
            if (i > 0 && i != leapIndex) number = number % 12 + 1;
            s.numbers.push_back(number);
            s.leap.push_back(i == leapIndex);
        }
        return s;
    }

    std::mutex mutex_;
    std::map<int, std::unique_ptr<std::array<AstronomicalMoment, 24>>> terms_;
    std::map<int, AstronomicalMoment> newMoons_;
    std::map<int, std::unique_ptr<SolsticeYear>> solsticeYears_;
};

}  // namespace

const std::array<AstronomicalMoment, 24>& solarTermsOfYear(int year) {
    return CalendarCache::instance().terms(year);
}

LunarDate lunarDateOf(int year, int month, int day) {
    return CalendarCache::instance().lunarDate(julianDayNumber(year, month, day), year);
}

std::vector<AstronomicalMoment> newMoonsOfYear(int year) {
    return CalendarCache::instance().newMoons(year);
}

}  // namespace lumivo
