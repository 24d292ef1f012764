// An event with any number of handlers, called in the order in which they were added.
#pragma once

#include <functional>
#include <list>

template <class... Args>
class Signal {
public:
    void operator+=(std::function<void(Args...)> pHandler) { handlers.push_back(std::move(pHandler)); }

    void operator()(Args... pArguments) const {
        for (const auto& handler : handlers) handler(pArguments...);
    }

    explicit operator bool() const { return !handlers.empty(); }

private:
    // A list, so that a handler may add another while it runs.
    std::list<std::function<void(Args...)>> handlers;
};
