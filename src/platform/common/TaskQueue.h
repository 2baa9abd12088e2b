#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace platform {

/// Answers that wait for their turn between frames.
class TaskQueue {
public:
    void post(std::function<void()> task) { _tasks.push_back(std::move(task)); }
    bool empty() const { return _tasks.empty(); }
    void clear() { _tasks.clear(); }

    /// Runs the tasks that wait now; those that they post wait for the next call.
    void run() {
        for (auto due = _tasks.size(); due > 0 && !_tasks.empty(); --due) {
            const auto task = std::move(_tasks.front());
            _tasks.pop_front();
            task();
        }
    }

private:
    std::deque<std::function<void()>> _tasks;
};

} // namespace platform
