/*
 * Runs one set of checks against both preference stores, in memory and in SQLite, so that callers
 * can swap one for the other. A test writes through Store(), then hands its reads to
 * ExpectNowAndAfterReopen, which runs them before and after the backend is reopened. The backend
 * owns the store and the messages it reports, and the fixture fails a test that leaves a message
 * behind.
 */
#include "TempDir.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/text/Expected.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace furrow {
namespace {

struct MemoryBackend {
    std::vector<std::string> messages;
    std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();

    // The values live in the store object itself, so the second pass simply repeats the check on
    // the same store.
    void Reopen() {}
};

// Reopening closes the store without a Save, so every check also covers the
// file round trip of a clean exit.
struct SqliteBackend {
    // Member order matters: Open() reads path and its callback writes to messages, so both must be
    // initialised before store. Destruction runs backwards, closing the store before dir goes.
    test::TempDir dir;
    std::string path = dir.File("profile.sqlite");
    std::vector<std::string> messages;
    std::unique_ptr<PreferenceStore> store = Open();

    std::unique_ptr<PreferenceStore> Open() {
        // The callback keeps a pointer to this backend, so the backend must not move while the
        // store is open.
        auto opened = SqlitePreferenceStore::Open(path, [this](const std::string& line) { messages.push_back(line); });
        EXPECT_TRUE(opened) << opened.faults().reason;
        return opened ? std::move(*opened) : nullptr;
    }
    void Reopen() {
        // The old store is closed first. Assignment alone would run Open() while the old store
        // still held the file.
        store.reset();
        store = Open();
    }
};

template <typename Backend>
class PreferenceStoreSemantics : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so Store() never dereferences a null store.
    void SetUp() override { ASSERT_NE(backend_.store, nullptr); }
    void TearDown() override { EXPECT_THAT(backend_.messages, ::testing::IsEmpty()); }

    PreferenceStore& Store() { return *backend_.store; }

    // The check runs twice, so it should only read. The block ends the first trace before the
    // second begins, and a failed ASSERT here leaves this function but not the calling test.
    template <typename Check>
    void ExpectNowAndAfterReopen(Check check) {
        {
            SCOPED_TRACE("as written");
            check(Store());
        }
        backend_.Reopen();
        ASSERT_NE(backend_.store, nullptr);
        SCOPED_TRACE("after reopening");
        check(Store());
    }

private:
    Backend backend_;
};

struct BackendNames {
    template <typename Backend>
    static std::string GetName(int) {
        // Every type but MemoryBackend is named "Sqlite", so a third backend needs a branch of its
        // own.
        return std::is_same_v<Backend, MemoryBackend> ? "Memory" : "Sqlite";
    }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreSemantics, Backends, BackendNames);

// These three values differ from both defaults that ExpectHoldsOnly tries, so a default cannot
// pass for a stored value.
constexpr int32_t kIntWritten = 42;
constexpr float kFloatWritten = 4.5f;
const std::string kStringWritten = "hay bale";

struct KindWrite {
    PrefKind kind;
    void (*write)(PreferenceStore&, const std::string&);
};

const KindWrite kWrites[] = {
    {PrefKind::Int, [](PreferenceStore& store, const std::string& key) { store.SetInt(key, kIntWritten); }},
    {PrefKind::Float, [](PreferenceStore& store, const std::string& key) { store.SetFloat(key, kFloatWritten); }},
    {PrefKind::String, [](PreferenceStore& store, const std::string& key) { store.SetString(key, kStringWritten); }},
};

// The key reads as the value written with its kind, and as the default with every other kind.
void ExpectHoldsOnly(const PreferenceStore& store, const std::string& key, PrefKind kind) {
    EXPECT_TRUE(store.HasKey(key));
    EXPECT_EQ(store.KindOf(key), kind);
    // Each getter is tried with two defaults. For a key holding Int, GetInt gives 42 both times,
    // while GetFloat gives 0 and then -1.5, which shows that the 42 is not converted.
    EXPECT_EQ(store.GetInt(key), kind == PrefKind::Int ? kIntWritten : 0);
    EXPECT_EQ(store.GetInt(key, -1), kind == PrefKind::Int ? kIntWritten : -1);
    EXPECT_EQ(store.GetFloat(key), kind == PrefKind::Float ? kFloatWritten : 0.0f);
    EXPECT_EQ(store.GetFloat(key, -1.5f), kind == PrefKind::Float ? kFloatWritten : -1.5f);
    EXPECT_EQ(store.GetString(key), kind == PrefKind::String ? kStringWritten : "");
    EXPECT_EQ(store.GetString(key, "none"), kind == PrefKind::String ? kStringWritten : "none");
}

TYPED_TEST(PreferenceStoreSemantics, MissingKeysReadAsTheDefaultOrZero) {
    this->ExpectNowAndAfterReopen([](const PreferenceStore& store) {
        EXPECT_EQ(store.GetInt("Coins"), 0);
        EXPECT_EQ(store.GetInt("Coins", 250), 250);
        EXPECT_EQ(store.GetFloat("Speed_Multiplier"), 0.0f);
        EXPECT_EQ(store.GetFloat("Speed_Multiplier", 1.25f), 1.25f);
        EXPECT_EQ(store.GetString("Owned"), "");
        EXPECT_EQ(store.GetString("Owned", "0,1"), "0,1");
        // These come after the reads, so they also show that asking with a default does not create
        // the key.
        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_EQ(store.KindOf("Coins"), std::nullopt);
        EXPECT_THAT(store.Keys(), ::testing::IsEmpty());
    });
}

TYPED_TEST(PreferenceStoreSemantics, WritingAnotherKindReplacesTheValue) {
    // Three kinds followed by three kinds give nine keys, including those where the same kind is
    // written twice.
    std::vector<std::pair<std::string, PrefKind>> expected;
    for (const KindWrite& first : kWrites) {
        for (const KindWrite& second : kWrites) {
            const std::string key = "key " + std::to_string(static_cast<int>(first.kind)) + " then " +
                                    std::to_string(static_cast<int>(second.kind));
            first.write(this->Store(), key);
            second.write(this->Store(), key);
            expected.emplace_back(key, second.kind);
        }
    }
    this->ExpectNowAndAfterReopen([&](const PreferenceStore& store) {
        for (const auto& [key, kind] : expected) {
            SCOPED_TRACE(key);
            ExpectHoldsOnly(store, key, kind);
        }
        // Eighteen writes must leave nine keys: a replaced value may not be listed a second time
        // under its old kind.
        EXPECT_EQ(store.Keys().size(), expected.size());
    });
}

TYPED_TEST(PreferenceStoreSemantics, EdgeValuesAndOddKeysRoundTripExactly) {
    using Limits = std::numeric_limits<float>;
    const std::vector<std::pair<std::string, int32_t>> ints = {
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"int zero", 0},
        {"a'); DROP TABLE prefs;--", -1},
    };
    const std::vector<std::pair<std::string, float>> floats = {
        {"float tenth", 0.1f},
        {"float max", Limits::max()},
        {"float lowest", Limits::lowest()},
        {"float min normal", Limits::min()},
        {"float denormal", Limits::denorm_min()},
        {"float negative zero", -0.0f},
        {"float whole", 3.0f},
        {"float infinity", Limits::infinity()},
        {"float minus infinity", -Limits::infinity()},
        {"float nan", Limits::quiet_NaN()},
    };
    // The empty key is an ordinary key here, and a stored empty string must stay distinct from a
    // missing one, which would read as "missing" below.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"", "under the empty key"},
        {"string empty", ""},
        {"string quotes", "it's a \"quoted\" 'value'; --"},
        {"string unicode", "\xC3\x86r\xC3\xB8 \xE2\x80\x93 \xE8\xBE\xB2\xE5\xA0\xB4 \xF0\x9F\x9A\x9C"},
        {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xF0\x9F\x8C\xBE", "under a unicode key"},
        {"%_?*\n\t\\", "under a key of pattern characters"},
        {"Robert'); DELETE FROM prefs WHERE ('1'='1", "a plain key"},
        {"string long", std::string(100000, 'w')},
    };
    // The set sorts the keys by their bytes, which gives the order expected of Keys(): the empty
    // key first, the one starting with a Cyrillic letter last.
    std::set<std::string> keys;
    for (const auto& [key, value] : ints) {
        this->Store().SetInt(key, value);
        keys.insert(key);
    }
    for (const auto& [key, value] : floats) {
        this->Store().SetFloat(key, value);
        keys.insert(key);
    }
    for (const auto& [key, value] : strings) {
        this->Store().SetString(key, value);
        keys.insert(key);
    }
    this->ExpectNowAndAfterReopen([&](const PreferenceStore& store) {
        for (const auto& [key, value] : ints) {
            // No entry in ints is 7, so a lost value cannot pass by way of the default.
            EXPECT_EQ(store.GetInt(key, 7), value) << key;
        }
        for (const auto& [key, value] : floats) {
            const float read = store.GetFloat(key, 7.0f);
            if (std::isnan(value)) {
                EXPECT_TRUE(std::isnan(read)) << key;
            } else {
                // Comparing bits catches a lost sign, since -0.0f == 0.0f is true. NaN is handled
                // apart because it never equals itself, and its exact bits are not required to
                // survive.
                EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << key << " read " << read;
            }
        }
        for (const auto& [key, value] : strings) {
            EXPECT_EQ(store.GetString(key, "missing"), value) << key;
        }
        EXPECT_EQ(store.Keys(), std::vector<std::string>(keys.begin(), keys.end()));
    });
}

TYPED_TEST(PreferenceStoreSemantics, DeleteKeyRemovesOnlyThatKey) {
    this->Store().SetInt("Coins", 10);
    this->Store().SetString("Owned", "1");
    // Saving before the delete means the key has already been saved when it is removed. The
    // deletion must then survive the reopen without a Save of its own.
    this->Store().Save();
    this->Store().DeleteKey("Coins");
    this->ExpectNowAndAfterReopen([](const PreferenceStore& store) {
        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_EQ(store.GetInt("Coins", -1), -1);
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"Owned"});
    });
}

}  // namespace
}  // namespace furrow
