#pragma once

#include "engine/Engine.h"

namespace SocialServices::Demo {

/// The component of the part of a row that has that name. Throws, naming it, when the row lacks it.
template <class T>
T& PartOf(Engine::Object& row, std::string_view name) {
    Engine::Object* part = row.Find(name);
    if (!part) throw std::logic_error(fmt::format("A row needs a part named {}.", name));
    if constexpr (std::same_as<T, Engine::Object>) {
        return *part;
    } else {
        return part->Require<T>();
    }
}

/// Shows a 0-based place on a row: the badge of that place in "IndexImage" while there is one, else the number the
/// player reads in "IndexText".
inline void ShowPlace(Engine::Object& row, int index, const std::vector<Engine::Sprite>& badges) {
    const bool hasBadge = index >= 0 && index < std::ssize(badges);
    auto& badge = PartOf<Engine::Image>(row, "IndexImage");
    badge.Owner().SetActive(hasBadge);
    if (hasBadge) badge.sprite = badges[std::size_t(index)];
    auto& number = PartOf<Engine::Text>(row, "IndexText");
    number.Owner().SetActive(!hasBadge);
    number.text = std::to_string(index + 1);
}

/// Shows or hides the tick beside a choice (a sibling named "Chosen"), so that the choice that is shown does not
/// tell by its grey alone.
inline void MarkChosen(Engine::Button& button, bool chosen) {
    Engine::Object* slot = button.Owner().Parent();
    if (Engine::Object* mark = slot ? slot->Find("Chosen") : nullptr) mark->SetActive(chosen);
}

}  // namespace SocialServices::Demo
