#pragma once

#include "game/view/ViewElement.h"

namespace game {

struct DecorVO;

/// A piece of scenery that answers a touch. Its position is its centre.
class IDecor : public ViewElement {
public:
    const DecorVO* decorVO() const { return _decorVO; }
    virtual void setDecorVO(const DecorVO* record) = 0;

    bool isCliked() const { return _isCliked; }
    virtual void setIsCliked(bool value) { _isCliked = value; }

    DecorType type{};
    /// Pixels a tick; DecorsManager does the moving.
    double xSpeed = 0;
    double ySpeed = 0;
    /// Goes on top of its layer.
    bool bringToFront = false;
    /// Its answer to a touch has begun, or is done.
    bool isChanged = false;
    Point pStartPos;

protected:
    const DecorVO* _decorVO = nullptr;

private:
    bool _isCliked = false;
};

} // namespace game
