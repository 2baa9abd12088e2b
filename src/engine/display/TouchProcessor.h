#pragma once

#include "engine/display/Touch.h"

#include <optional>
#include <vector>

namespace engine {

/// Turns what pointers do into TOUCH events on a stage, at the start of a frame.
class TouchProcessor {
public:
    /// `position` is on the stage.
    void enqueue(int id, TouchPhase phase, Point position) { _queue.push_back({id, phase, position}); }
    void cancel(int id, Point position) { _queue.push_back({id, TouchPhase::ended, position, true}); }
    void hover(Point position) { _mouse = position; }

    void deliver(Stage& stage);

    /// Whether the mouse rests on something that asks for the hand cursor.
    bool wantsHandCursor(Stage& stage) const;

private:
    struct Input {
        int id;
        TouchPhase phase;
        Point position;
        bool isCancelled = false;
    };

    void deliver(Stage& stage, const Input& input);

    std::vector<Input> _queue;
    std::vector<Touch> _touches;
    std::optional<Point> _mouse;
};

} // namespace engine
