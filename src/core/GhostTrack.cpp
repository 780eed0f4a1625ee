/*
 * Converts a ghost track to and from JSON and moves it through files. Load hands the parsed file
 * to FromJson, which checks field after field and returns at the first failure, so a caller gets a
 * whole track or none. A pose is a bare array of four numbers, whose order ToJson and FromJson
 * must share.
 */
#include "core/GhostTrack.h"

#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace furrow {

namespace {
using Json = nlohmann::json;
constexpr const char* kKind = "furrow-ghost";
}  // namespace

Json GhostTrack::ToJson() const {
    Json poseList = Json::array();
    for (const GhostPose& p : poses) poseList.push_back({p.x, p.y, p.z, p.yaw});
    return {{"kind", kKind}, {"version", kFormatVersion}, {"level", level}, {"seconds", seconds}, {"poses", poseList}};
}

Expected<GhostTrack> GhostTrack::FromJson(const Json& json) {
    // The object test has to come first, because value() throws on any other kind of JSON. A
    // missing key reads as null and fails the comparison.
    if (!json.is_object() || json.value("kind", Json()) != kKind) return Fail("not a ghost track");
    const std::optional<std::int64_t> version = WholeNumberIn(json.value("version", Json()), 1, 1 << 20);
    if (!version) return Fail("version is missing or not a whole number");
    if (*version > kFormatVersion)
        return Fail("it is format version " + std::to_string(*version) + "; this furrow reads up to version " +
                    std::to_string(kFormatVersion));
    GhostTrack track;
    const std::optional<std::int64_t> level = WholeNumberIn(json.value("level", Json()), 1, 1000);
    if (!level) return Fail("level is missing or not a whole number from 1 to 1000");
    track.level = int(*level);
    const Json& seconds = json.value("seconds", Json());
    // Written as a negated >= so that NaN, which fails every ordered comparison, is refused along
    // with negative times.
    if (!seconds.is_number() || !(seconds.get<double>() >= 0) || seconds.get<double>() > 1e7)
        return Fail("seconds is " + JsonExcerpt(seconds) + ", not a time");
    track.seconds = seconds.get<float>();
    const auto poses = json.find("poses");
    if (poses == json.end() || !poses->is_array() || poses->empty()) return Fail("poses is missing or empty");
    track.poses.reserve(poses->size());
    for (std::size_t i = 0; i < poses->size(); ++i) {
        const Json& p = (*poses)[i];
        bool ok = p.is_array() && p.size() == 4;
        // Runs only for an array of four and stops at the first bad number. The limit matters
        // because 1e39 is finite as a double but does not fit the float it is stored in.
        for (std::size_t k = 0; ok && k < 4; ++k)
            ok = p[k].is_number() && std::isfinite(p[k].get<double>()) &&
                 std::abs(p[k].get<double>()) <= std::numeric_limits<float>::max();
        if (!ok) return Fail("poses[" + std::to_string(i) + "] is " + JsonExcerpt(p) + ", not [x, y, z, yaw]");
        track.poses.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()});
    }
    return track;
}

Expected<> GhostTrack::Save(const std::string& path) const {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The result is that of the write alone; an error in creating the folder is not reported
    // separately.
    return WriteFileAtomically(path, ToJson().dump());
}

Expected<GhostTrack> GhostTrack::Load(const std::string& path) {
    const Expected<Json> json = ReadJsonFile(path);
    if (!json) return json.failure();
    return FromJson(*json);
}

}  // namespace furrow
