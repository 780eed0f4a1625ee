/*
 * Checks the date clock in two parts: turning local times into text and back, and how the current
 * time moves. The text tests need no engine, because Format and Parse are static. The time tests
 * take a clock from the system's time to a set time, move it by hand and by engine frames, and
 * then hand it back to the system.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/time/Clock.h"

#include <ctime>
#include <gtest/gtest.h>

namespace furrow {
namespace {

using namespace std::chrono;

// Does not check its arguments, so callers must pass a date that exists.
Clock::LocalTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(ClockText, DefaultTextRoundTrips) {
    const std::pair<Clock::LocalTime, const char*> cases[] = {
        {At(2024, 3, 7, 14, 5, 9), "2024-03-07T14:05:09"},
        {At(2024, 2, 29, 0, 0, 0), "2024-02-29T00:00:00"},
        {At(1999, 12, 31, 23, 59, 59), "1999-12-31T23:59:59"},
        {At(2030, 1, 1, 12, 0, 0), "2030-01-01T12:00:00"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(Clock::Format(time), text);
        EXPECT_EQ(Clock::Parse(text), time) << text;
    }
    // Parse also accepts a space between date and time, though Format writes a T.
    EXPECT_EQ(Clock::Parse("2024-03-07 14:05:09"), At(2024, 3, 7, 14, 5, 9));
}

TEST(ClockText, ImpossibleOrMisshapenTextIsRefused) {
    // Covers dates missing from the calendar, such as 29 February in 2023, hour 24, second 60,
    // missing zero padding, a trailing space and a sign in place of a digit. None is rolled over
    // to a nearby valid time.
    const char* cases[] = {
        "2024-02-30T10:00:00", "2024-13-01T10:00:00", "2024-00-10T10:00:00",
        "2023-02-29T10:00:00", "2024-01-01T24:00:00", "2024-01-01T10:60:00",
        "2024-01-01T10:00:60", "2024-1-1T10:00:00",   "2024-01-01T10:00:00 ",
        "01-01-2024T10:00:00", "2024/01/01T10:00:00", "2024-01-01X10:00:00",
        "2024-01-01T+1:00:00", "03/07/2024 14:05:09", "",
        "yesterday",
    };
    for (const char* text : cases) EXPECT_EQ(Clock::Parse(text), std::nullopt) << text;
}

TEST(ClockTime, FollowsTheSystemUntilSet) {
    Engine engine;
    Clock& clock = engine.Service<Clock>();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto expected = At(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday), local.tm_hour,
                             local.tm_min, local.tm_sec);
    // The system time was read a moment earlier, so a second may have ticked over in between.
    EXPECT_LE(abs(clock.Now() - expected), seconds{2});
}

TEST(ClockTime, ASetClockAdvancesByHandAndWithTheRunsRealTime) {
    Engine engine;
    Clock& clock = engine.Service<Clock>();
    const auto start = At(2024, 5, 1, 9, 0, 0);
    clock.Set(start);
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(hours{25});
    EXPECT_EQ(Clock::Format(clock.Now()), "2024-05-02T10:00:00");
    // A negative step moves the clock back: 25 hours forward and 48 back leave it 23 hours before
    // the start.
    clock.Advance(-hours{48});
    EXPECT_EQ(clock.Now(), start - hours{23});

    engine.SetTimeScale(0);  // game time frozen: the date still moves with real time
    // 150 frames of 1/60 second make 2.5 seconds, and Now counts whole seconds, so the check
    // expects 2.
    for (int i = 0; i < 150; ++i) engine.Tick(1.0 / 60);
    EXPECT_EQ(clock.Now(), start - hours{23} + seconds{2});

    clock.FollowSystemTime();
    // The set clock stood in early May 2024, so a later date shows that the system's time is back
    // in charge.
    EXPECT_GT(clock.Now(), At(2024, 6, 1, 0, 0, 0));
}

}  // namespace
}  // namespace furrow
