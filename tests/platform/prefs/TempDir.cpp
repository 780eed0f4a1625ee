/*
 * Creates a uniquely named folder and deletes it on destruction, ignoring errors there.
 */
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <system_error>

namespace furrow::test {

TempDir::TempDir() {
    char pattern[] = "/tmp/furrow-prefs-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
    }
    // mkdtemp has replaced the X's in pattern itself.
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace furrow::test
