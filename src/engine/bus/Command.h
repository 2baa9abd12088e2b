#pragma once

#include "engine/bus/Notification.h"

namespace engine {

/// A stateless reaction to one notification; a new one is made for every posting.
template <class Body = NoBody>
class SimpleCommand {
public:
    virtual ~SimpleCommand() = default;
    virtual void execute(const Body& body) = 0;
};

/// Runs other commands in order, each with the same body.
template <class Body, class... Steps>
class MacroCommand : public SimpleCommand<Body> {
public:
    void execute(const Body& body) override { (Steps{}.execute(body), ...); }
};

} // namespace engine
