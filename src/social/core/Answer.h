#pragma once

#include <functional>
#include <utility>

namespace SocialServices {

/// Told whether an operation succeeded.
using Done = std::function<void(bool success)>;

/// Calls a callback that the caller was free to leave out.
template <class Callback, class... Args>
void Answer(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace SocialServices
