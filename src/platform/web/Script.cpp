/*
 * Moves functions and bytes between C++ and script through Embind. A C++ function crosses as a
 * Callback whose `run` script calls, and bytes cross as typed arrays that look straight into the
 * program's memory.
 */
#include "platform/web/Script.h"

#include <emscripten/bind.h>

namespace platform {
namespace {

struct Callback {
    std::function<void(const val&)> function;

    void run(const val& argument) const {
        // A copy, because the function may have the shell delete this.
        const auto running = function;
        running(argument);
    }
};

} // namespace

EMSCRIPTEN_BINDINGS(callback) {
    emscripten::class_<Callback>("Callback").function("run", &Callback::run);
}

val shell(const char* part) {
    return val::module_property("shell")[part];
}

val makeCallback(std::function<void(const val&)> function) {
    return val(Callback{std::move(function)});
}

val viewOf(ByteView bytes) {
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

Bytes copyOf(const val& uint8Array) {
    Bytes bytes(uint8Array["length"].as<std::size_t>());
    // Viewed only once the buffer has its full size, because an allocation after that could spoil
    // the view.
    viewOf({bytes.data(), bytes.size()}).call<void>("set", uint8Array);
    return bytes;
}

} // namespace platform
