#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace furrow {

// An SDK notification with any number of subscribers. Raise is only ever
// called from the main-thread queue, never inside the call that caused it.
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    // Over a copy: a handler may subscribe or unsubscribe while it runs.
    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& [token, handler] : handlers) handler(args...);
    }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token lastToken_ = 0;
};

}  // namespace furrow
