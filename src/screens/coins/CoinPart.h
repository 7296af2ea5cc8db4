#pragma once

#include "engine/Engine.h"
#include "theme/Widget.h"

/// The coin counter of every screen that has one, and the coin fly that feeds it. It only shows: change the balance
/// first, then tell it by how much.
class CoinPart final : public Engine::Component {
public:
    /// Adds a counter to `parent`; assign the result to a Handle<CoinPart>. Its coins burst out of the middle of the
    /// screen that it is on.
    static Theme::Widget LayOut(Theme::Widget parent);

    void UpdateCoinText();
    /// Counts up or down to the balance and then calls back. No tap gets through before the callback.
    void IncreaseGemAndCallAction(int volume, Engine::Action callback);
    /// The coin fly behind the input shield. `onCounted` runs just before the shield drops.
    void DoAnimIncreaseGem(int volume, Engine::Action onCounted = {});

    /// For a screen's own routine; these two leave the shield alone. Fly ends with the count.
    Engine::Routine Fly(int volume);
    Engine::Routine Count(int volume);

    /// Where the coins land.
    Engine::Handle<Engine::Object> Coin;
    Engine::Template CoinTemplate;
    Engine::Handle<Engine::Text> CoinValue;
    /// The coins start at its centre, as its children.
    Engine::Handle<Engine::Object> burstOrigin;

private:
    Engine::Routine C_IncreaseGem(int volume, Engine::Action onCounted);
    Engine::Routine C_CountAndCall(int volume, Engine::Action callback);
    void Launch(int index);
};
