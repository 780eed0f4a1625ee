#include "platform/scenario/BorrowedPreferenceStore.h"

namespace furrow {

// The owner's Find is out of reach (protected), so a read goes through the
// public typed getters and is kept until the next one.
const PrefValue* BorrowedPreferenceStore::Find(const std::string& key) const {
    const std::optional<PrefKind> kind = owner_.KindOf(key);
    if (!kind) return nullptr;
    switch (*kind) {
    case PrefKind::Int: lastRead_ = owner_.GetInt(key); break;
    case PrefKind::Float: lastRead_ = owner_.GetFloat(key); break;
    case PrefKind::String: lastRead_ = owner_.GetString(key); break;
    }
    return &lastRead_;
}

void BorrowedPreferenceStore::Write(const std::string& key, PrefValue value) {
    std::visit(
        [&](auto&& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int32_t>) owner_.SetInt(key, v);
            else if constexpr (std::is_same_v<V, float>) owner_.SetFloat(key, v);
            else owner_.SetString(key, std::move(v));
        },
        value);
}

}  // namespace furrow
