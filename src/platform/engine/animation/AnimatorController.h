#pragma once

#include <string>
#include <utility>
#include <vector>

namespace furrow {

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// A clip (by name) an animator plays while all the state's conditions hold.
struct AnimatorState {
    std::string name;
    std::string clip;
    std::vector<AnimatorCondition> conditions;  // none: always holds
    float speed = 1;
};

// The bool parameters of an animator, with their starting values, and the
// states they choose between: the first state in order whose conditions all
// hold is the current one, so a state without conditions last is the fallback.
struct AnimatorController {
    std::string name;
    std::vector<std::pair<std::string, bool>> parameters;
    std::vector<AnimatorState> states;
};

}  // namespace furrow
