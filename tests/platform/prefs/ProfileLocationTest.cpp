/*
 * Checks which file a profile path leads to, first by asking the path functions under different
 * values of XDG_DATA_HOME and HOME, then by writing through the default path and reading back
 * through the explicit one. The environment belongs to the whole process, so each change is undone
 * when its scope ends.
 */
#include "SqliteTestFiles.h"
#include "TempDir.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdlib.h>
#include <string>

namespace furrow {
namespace {

// Sets or unsets an environment variable for one test, restoring it afterwards.
class ScopedEnvironment {
public:
    // Only the pointer to name is kept, so it must outlive this object, as a string literal does.
    // An empty optional unsets the variable, which differs from setting it to "".
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = ::getenv(name)) {
            // The text is copied because a later setenv may invalidate what getenv returned.
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

struct LocationCase {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST(ProfileLocation, DefaultPathFollowsTheDataHomeThenTheHomeFolder) {
    // An empty or relative data home counts as unset: "relative/data" with "/home/farmer" gives
    // the path under /home/farmer/.local/share. With neither variable set, the path is empty.
    const LocationCase cases[] = {
        {"/data", "/home/farmer", "/data/furrow/profile.sqlite"},
        {std::nullopt, "/home/farmer", "/home/farmer/.local/share/furrow/profile.sqlite"},
        {"", "/home/farmer", "/home/farmer/.local/share/furrow/profile.sqlite"},
        {"relative/data", "/home/farmer", "/home/farmer/.local/share/furrow/profile.sqlite"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const LocationCase& location : cases) {
        SCOPED_TRACE(location.dataHome.value_or("(unset)") + " / " + location.home.value_or("(unset)"));
        ScopedEnvironment dataHome("XDG_DATA_HOME", location.dataHome);
        ScopedEnvironment home("HOME", location.home);
        EXPECT_EQ(DefaultProfilePath(), location.expected);
        EXPECT_EQ(ResolveProfilePath(""), location.expected);
        EXPECT_EQ(ResolveProfilePath("/saves/mine.sqlite"), "/saves/mine.sqlite");
    }
}

TEST(ProfileLocation, EmptyPathOpensTheDefaultProfileFile) {
    test::TempDir dir;
    ScopedEnvironment dataHome("XDG_DATA_HOME", dir.Path());
    std::vector<std::string> messages;
    // The returned store is a temporary, destroyed at the end of this statement, so the file is
    // closed before it is opened again below.
    OpenProfile("", [&](const std::string& line) { messages.push_back(line); })->SetInt("Coins", 12);

    EXPECT_THAT(messages, ::testing::IsEmpty());
    EXPECT_EQ(OpenProfile(dir.File("furrow/profile.sqlite"), {})->GetInt("Coins"), 12);
}

}  // namespace
}  // namespace furrow
