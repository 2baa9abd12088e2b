#include "engine/core/Trackable.h"

namespace engine {

std::shared_ptr<Trackable> Watch::hold() const {
    if (expired()) return nullptr;
    // With no owner to share, this is a plain pointer that still tests true.
    return {_object->weak_from_this().lock(), _object};
}

Watch Trackable::watch() {
    if (!_token) _token = std::make_shared<char>();
    return {this, _token};
}

} // namespace engine
