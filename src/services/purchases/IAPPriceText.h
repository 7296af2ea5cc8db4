#pragma once

#include "engine/ui/Text.h"

namespace PemaroLibs {

/// Has the purchase client keep a product's price in a label. It must be in the scene when the client starts.
class IAPPriceText final : public Engine::Component {
public:
    IAPPriceText(Engine::Text& label, std::string key) : TextPrice(label), ProductKey(std::move(key)) {}

    void SetChoices(std::vector<std::string> choices) { _choices = std::move(choices); }
    const std::vector<std::string>& GetChoices() const { return _choices; }
    std::string GetChoice(int i) const { return _choices.empty() ? "NULL" : _choices.at(std::size_t(i)); }

    Engine::Handle<Engine::Text> TextPrice;
    std::string ProductKey;

private:
    std::vector<std::string> _choices;
};

}  // namespace PemaroLibs
