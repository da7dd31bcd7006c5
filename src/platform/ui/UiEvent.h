#pragma once
// A list of handlers bound when the scene is built (a button's click, a
// slider's value change). Handlers run in the order they were added.
#include <functional>
#include <vector>

namespace pf {

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler h) {
        if (h) handlers_.push_back(std::move(h));
    }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }
    /// Runs every handler; handlers added meanwhile wait for the next call.
    void invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& h : copy) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace pf
