/*
 * Opens shared libraries by bare name and by path, and checks both the symbols found and the
 * wording of failures. The C library serves as the known good module, because the test process
 * already has it loaded and can ask where it lies. A junk file and an absent name provide the two
 * failures, which differ in whether the message lists the folders searched.
 */
#include "platform/engine/services/SharedModule.h"
#include "platform/text/Expected.h"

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
    Dl_info info{};
    EXPECT_NE(::dladdr(reinterpret_cast<void*>(&::strlen), &info), 0);
    // The file name may be null, and building a path from null is undefined, so an empty path
    // stands in for it.
    return info.dli_fname ? fs::path(info.dli_fname) : fs::path();
}

TEST(SharedModule, ABareNameIsFoundWhereTheDynamicLinkerLooksAndItsSymbolsWithIt) {
    const fs::path libc = LoadedCLibrary();
    const Expected<SharedModule> module = SharedModule::Open(libc.filename().string());
    ASSERT_TRUE(module) << module.error();
    // The linker may reach the library through a symbolic link, so both paths are resolved before
    // they are compared.
    EXPECT_EQ(fs::canonical(module->path()), fs::canonical(libc));
    const Expected<void*> strlenAt = module->Find("strlen");
    ASSERT_TRUE(strlenAt) << strlenAt.error();
    // Opening a library that is already loaded gives the same copy, so the addresses must agree.
    EXPECT_EQ(*strlenAt, reinterpret_cast<void*>(&::strlen));
    const Expected<void*> none = module->Find("furrow_no_such_symbol");
    EXPECT_FALSE(none);
    EXPECT_NE(none.error().find("has no furrow_no_such_symbol"), std::string::npos) << none.error();
}

TEST(SharedModule, AMissingOrBrokenModuleSaysWhy) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("furrow-module-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "libbroken.so") << "not a library";

    // A bare name says where the linker looked: the C library's folder among them.
    const Expected<SharedModule> missing = SharedModule::Open("libfurrow-absent.so");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error().rfind("libfurrow-absent.so cannot be loaded: ", 0), 0u) << missing.error();
    const std::string looked = " (looked in ";
    ASSERT_NE(missing.error().find(looked), std::string::npos) << missing.error();
    // The search starts at the list of folders, so a mention of the folder earlier in the message
    // does not count.
    EXPECT_NE(missing.error().find(LoadedCLibrary().parent_path().string(), missing.error().find(looked)),
              std::string::npos)
        << missing.error();

    const fs::path file = folder / "libbroken.so";
    const Expected<SharedModule> broken = SharedModule::Open(file.string());
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.error().rfind(file.string() + " cannot be loaded: ", 0), 0u) << broken.error();
    // A name with a slash is opened as given, without a search, so no searched folders are listed.
    EXPECT_EQ(broken.error().find(looked), std::string::npos) << broken.error();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace furrow
