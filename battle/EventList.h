#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ravenmark {

// An ordered list of parameterless callbacks, each known by the object it acts
// on and the name of its method, so that the same pair can be taken off again.
//
// Contract: Invoke() calls the handlers of a snapshot taken when it fires, in
// the order they were added. A handler that adds or removes handlers (an effect
// that ends itself when its counter runs out) changes the next firing, not the
// current one; a re-entrant Invoke() takes its own snapshot. Remove() takes off
// the first matching entry only, so a pair added twice must be removed twice.
class EventList {
  public:
    struct Handler {
        const void* target = nullptr;
        std::string method;
        std::function<void()> call;
    };

    void Add(const void* target, std::string method, std::function<void()> call) {
        handlers_.push_back({target, std::move(method), std::move(call)});
    }
    bool Remove(const void* target, const std::string& method);
    void Invoke() const;
    std::vector<Handler> Snapshot() const { return handlers_; }
    size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace ravenmark
