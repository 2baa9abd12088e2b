#pragma once

#include <memory>

namespace platform {

template <auto release>
struct ReleaseWith {
    template <typename T>
    void operator()(T* handle) const {
        release(handle);
    }
};

/// Owns a C library's object: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <typename T, auto release>
using Handle = std::unique_ptr<T, ReleaseWith<release>>;

} // namespace platform
