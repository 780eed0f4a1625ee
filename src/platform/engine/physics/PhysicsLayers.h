#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Engine;

// The physics layers of a run and which of them meet, from the settings:
//   {"physics": {"layers": ["Default", "Hitch", "Implement"],
//                "meets": {"Hitch": ["Implement"]}}}
// Layer 0 is "Default" whatever the list says. A layer named under "meets"
// meets only the layers listed for it (both ways); every other pair meets.
// Reached as engine.Service<PhysicsLayers>().
class PhysicsLayers {
public:
    static constexpr int kMaxLayers = 32;

    explicit PhysicsLayers(Engine& engine);

    // The layer's index; nothing for a name the settings do not list.
    std::optional<int> Find(std::string_view name) const;
    const std::string& NameOf(int layer) const;
    const std::vector<std::string>& names() const { return names_; }

    bool Meet(int a, int b) const { return (masks_[std::size_t(a)] >> b) & 1u; }

private:
    std::vector<std::string> names_{"Default"};
    std::array<std::uint32_t, kMaxLayers> masks_;
};

} // namespace furrow
