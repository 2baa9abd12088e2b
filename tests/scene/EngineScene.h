#pragma once

#include "engine/Application.h"

namespace test {

/// One picture that uses every feature of the engine, for holding one machine's drawing against another's. It moves
/// by fixed steps and without chance, and stands still after FRAMES frames.
class EngineScene : public engine::Application {
public:
    static constexpr int FRAMES = 20;

    explicit EngineScene(platform::Host& host);

    void frame(double step) override;

private:
    int _frame = 0;
};

} // namespace test
