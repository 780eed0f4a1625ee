/*
 * Checks how a shared library is looked for in a list of folders, opened and asked for symbols,
 * and what is reported when a step fails. The C library already loaded in the test process serves
 * as the module that must open, so no library has to be built for the test. Failures come back as
 * the error text of an Expected.
 */
#include "platform/engine/app/SharedModule.h"

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace furrow {
namespace {

namespace fs = std::filesystem;

// The C library this test runs on, found through one of its functions.
fs::path LoadedCLibrary() {
    // dladdr fills in the file that the given address was loaded from, here the one holding
    // strlen.
    Dl_info info{};
    EXPECT_NE(::dladdr(reinterpret_cast<void*>(&::strlen), &info), 0);
    return info.dli_fname ? fs::path(info.dli_fname) : fs::path();
}

TEST(SharedModule, OpensTheFirstFolderThatHoldsItAndFindsItsSymbols) {
    const fs::path libc = LoadedCLibrary();
    // The first folder does not exist, so the search has to go on to the second.
    const Expected<SharedModule> module =
        SharedModule::Open(libc.filename().string(), {"/nonexistent-furrow", libc.parent_path()});
    ASSERT_TRUE(module) << module.error();
    EXPECT_EQ(module->path(), libc);
    const Expected<void*> strlenAt = module->Find("strlen");
    ASSERT_TRUE(strlenAt) << strlenAt.error();
    // The library is already loaded in this process, so the lookup must give the address the
    // program itself uses.
    EXPECT_EQ(*strlenAt, reinterpret_cast<void*>(&::strlen));
    const Expected<void*> none = module->Find("furrow_no_such_symbol");
    EXPECT_FALSE(none);
    EXPECT_NE(none.error().find("has no furrow_no_such_symbol"), std::string::npos) << none.error();
}

TEST(SharedModule, AMissingOrBrokenModuleSaysWhy) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("furrow-module-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(folder / "libbroken.so") << "not a library";

    const Expected<SharedModule> missing = SharedModule::Open("libabsent.so", {folder, folder / "lib"});
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              "libabsent.so is not installed (looked in " + folder.string() + ", " + (folder / "lib").string() + ")");

    const Expected<SharedModule> broken = SharedModule::Open("libbroken.so", {folder});
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.error().find((folder / "libbroken.so").string() + " cannot be loaded: "), std::string::npos)
        << broken.error();
    fs::remove_all(folder);
}

TEST(SharedModule, BesideExecutableIsThisProgramsFolderThenItsLibFurrow) {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const auto folders = SharedModule::BesideExecutable();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], exe.parent_path());
    EXPECT_EQ(folders[1], exe.parent_path().parent_path() / "lib" / "furrow");
}

}  // namespace
}  // namespace furrow
