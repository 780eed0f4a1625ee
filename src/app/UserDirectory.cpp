#include "app/UserDirectory.h"

#include <filesystem>
#include <system_error>

namespace furrow {

bool UserDirectory::Create(std::string& error) const {
    for (const std::string& folder : {root_ + "/logs", analytics(), screenshots()}) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder + ": " + ec.message();
            return false;
        }
    }
    return true;
}

} // namespace furrow
