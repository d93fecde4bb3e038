#pragma once
// A list of handlers called in subscription order. Subscribe returns a token
// for Unsubscribe. A handler may subscribe or unsubscribe handlers (itself
// included) while it is being called: the call goes to the handlers that were
// subscribed when Invoke began and are still subscribed when their turn comes.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        const Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }
    void Unsubscribe(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { handlers_.clear(); }
    bool HasHandlers() const { return !handlers_.empty(); }
    std::size_t HandlerCount() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        std::vector<Token> tokens;
        tokens.reserve(handlers_.size());
        for (const Entry& e : handlers_) tokens.push_back(e.token);
        for (Token token : tokens) {
            auto it =
                std::find_if(handlers_.begin(), handlers_.end(), [token](const Entry& e) { return e.token == token; });
            if (it == handlers_.end()) continue;
            Handler handler = it->handler;  // the handler may unsubscribe itself
            handler(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

// Subscriptions to several events, taken off together by Clear (and by the
// destructor). Each event must outlive its subscription here.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args, class Handler> void Add(Event<Args...>& event, Handler handler) {
        const auto token = event.Subscribe(std::move(handler));
        unsubscribers_.push_back([&event, token] { event.Unsubscribe(token); });
    }
    void Clear() {
        for (auto& unsubscribe : unsubscribers_) unsubscribe();
        unsubscribers_.clear();
    }
    bool Empty() const { return unsubscribers_.empty(); }

private:
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace engine
