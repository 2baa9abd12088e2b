#pragma once

#include "platform/Bytes.h"

#include <emscripten/val.h>

#include <functional>

namespace platform {

using emscripten::val;

/// One of the objects of page/shell.js, through which the program reaches the browser. Their functions never throw,
/// because C++ cannot catch a script's exception; they report a failure by their result.
val shell(const char* part);

/// A C++ function as the shell gets it. The shell calls `run`, and `delete` once it has no more use for it.
val makeCallback(std::function<void(const val&)> function);

/// Runs code of the application from a callback: not after the game has failed, and failing it on an exception.
using Deliver = std::function<void(const std::function<void()>&)>;

/// A view of the bytes, good until the program next allocates.
val viewOf(ByteView bytes);
Bytes copyOf(const val& uint8Array);

} // namespace platform
