/*
 * Makes the folders one by one and stops at the first failure.
 */
#include "app/UserDirectory.h"

#include "platform/text/Expected.h"

#include <filesystem>
#include <system_error>

namespace furrow {

Expected<> UserDirectory::Create() const {
    for (const std::string& folder : {root_ + "/logs", analytics(), screenshots(), levels()}) {
        std::error_code ec;
        // Makes missing parents too; a folder already there is no error.
        std::filesystem::create_directories(folder, ec);
        if (ec) return Fail("cannot create " + folder + ": " + ec.message());
    }
    return {};
}

}  // namespace furrow
