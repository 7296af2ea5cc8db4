#include "engine/core/RunStatics.h"

#include <vector>

namespace Engine::RunStatics {
namespace {

// Made on first use, as the statics that register are initialised in no order that we choose.
std::vector<Action>& Registered() {
    static std::vector<Action> putBacks;
    return putBacks;
}

}  // namespace

bool Register(Action putBack) {
    Registered().push_back(std::move(putBack));
    return true;
}

void PutBack() {
    for (const Action& putBack : Registered()) putBack();
}

}  // namespace Engine::RunStatics
