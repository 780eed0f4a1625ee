/*
 * Gives local time to the second, either from the system or from a set point in setAt_. A set
 * point pairs a reading with the engine's unscaled time, and Now adds the unscaled time that has
 * passed since. Format and Parse turn readings into fixed-width text and back.
 */
#include "platform/engine/time/Clock.h"

#include "platform/engine/Engine.h"
#include "platform/text/NumberParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace furrow {

namespace {

using namespace std::chrono;

Clock::LocalTime SystemLocalNow() {
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, hence the shifts.
    const local_days day{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} / unsigned(local.tm_mday)};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    const std::string_view field = text.substr(at, digits);
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    out = ParseNumber<int>(field).value_or(0);
    return true;
}

bool CharAt(std::string_view text, std::size_t at, char c) { return at < text.size() && text[at] == c; }

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "yyyy-MM-dd", then the T or a blank before the time of day.
std::optional<Fields> ReadDate(std::string_view t) {
    Fields f;
    // 19 is the full length of date and time together, so a trailing zone or fraction is refused
    // here.
    if (t.size() != 19 || !ReadNumber(t, 0, 4, f.year) || !CharAt(t, 4, '-') || !ReadNumber(t, 5, 2, f.month) ||
        !CharAt(t, 7, '-') || !ReadNumber(t, 8, 2, f.day) || !(CharAt(t, 10, 'T') || CharAt(t, 10, ' ')))
        return std::nullopt;
    return f;
}

}  // namespace

Clock::LocalTime Clock::Now() const {
    if (!setAt_) return SystemLocalNow();
    const double elapsed = engine_.time().unscaledTime - setAt_->realSeconds;
    // Whole seconds only: set to 10:00:00 at 5.0, the clock reads 10:00:02 at 7.9.
    return setAt_->time + seconds{static_cast<long long>(std::floor(elapsed))};
}

void Clock::Set(LocalTime now) { setAt_ = SetPoint{now, engine_.time().unscaledTime}; }

void Clock::Advance(std::chrono::seconds span) {
    if (!setAt_) Set(Now());
    // realSeconds stays as it was, so a part of a second already run is not lost.
    setAt_->time += span;
}

std::string Clock::Format(LocalTime time) {
    // Rounding down to the day keeps the remainder from going negative before 1970: one second
    // before it gives 1969-12-31 and 23:59:59.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()));
    return text;
}

std::optional<Clock::LocalTime> Clock::Parse(std::string_view text) {
    std::optional<Fields> f = ReadDate(text);
    if (!f || !ReadNumber(text, 11, 2, f->hour) || !CharAt(text, 13, ':') || !ReadNumber(text, 14, 2, f->minute) ||
        !CharAt(text, 16, ':') || !ReadNumber(text, 17, 2, f->second))
        return std::nullopt;
    const year_month_day date{year{f->year}, month{unsigned(f->month)}, day{unsigned(f->day)}};
    // ok() checks the day against its month and year: 2024-02-29 passes, 2023-02-29 does not.
    if (!date.ok() || f->hour > 23 || f->minute > 59 || f->second > 59) return std::nullopt;
    return local_days{date} + hours{f->hour} + minutes{f->minute} + seconds{f->second};
}

}  // namespace furrow
