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
    Dl_info info{};
    EXPECT_NE(::dladdr(reinterpret_cast<void*>(&::strlen), &info), 0);
    return info.dli_fname ? fs::path(info.dli_fname) : fs::path();
}

TEST(SharedModule, OpensTheFirstFolderThatHoldsItAndFindsItsSymbols) {
    const fs::path libc = LoadedCLibrary();
    SharedModule module = SharedModule::Open(libc.filename().string(), {"/nonexistent-furrow", libc.parent_path()});
    ASSERT_TRUE(module.loaded()) << module.error();
    EXPECT_EQ(module.path(), libc);
    EXPECT_EQ(module.Find("strlen"), reinterpret_cast<void*>(&::strlen));
    EXPECT_EQ(module.Find("furrow_no_such_symbol"), nullptr);
    EXPECT_NE(module.error().find("has no furrow_no_such_symbol"), std::string::npos) << module.error();
}

TEST(SharedModule, AMissingOrBrokenModuleSaysWhyAndFindsNothing) {
    const fs::path folder = fs::temp_directory_path() / ("furrow-module-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "libbroken.so") << "not a library";

    SharedModule missing = SharedModule::Open("libabsent.so", {folder, folder / "lib"});
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.error(),
              "libabsent.so is not installed (looked in " + folder.string() + ", " + (folder / "lib").string() + ")");
    EXPECT_EQ(missing.Find("anything"), nullptr);

    SharedModule broken = SharedModule::Open("libbroken.so", {folder});
    EXPECT_FALSE(broken.loaded());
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
