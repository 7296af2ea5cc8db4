#pragma once

#include "level/states/GameState.h"

/// What the settings and the pause popup share: the sound and vibration switches, rating and the leaderboard.
class OptionsPopup : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void UpdateFunctionButton();

    void OnSoundClicked();
    void OnVibrateClicked();
    void OnRatingClicked();
    void OnLeaderboardClicked();

    /// Adds the four as a row of captioned buttons.
    void LayOutOptions(Theme::Widget popup);

private:
    Engine::Handle<Engine::Image> Sound;
    Engine::Handle<Engine::Image> Vibrate;
    Engine::Sprite SoundOn{"Glyphs/Sound"};
    Engine::Sprite SoundOff{"Glyphs/SoundOff"};
    Engine::Sprite VibrateOn{"Glyphs/Vibrate"};
    Engine::Sprite VibrateOff{"Glyphs/VibrateOff"};
};
