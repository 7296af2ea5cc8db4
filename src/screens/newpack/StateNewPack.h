#pragma once

#include "level/states/GameState.h"

/// Shows the four toys of the newest pack, rocking in front of a camera of their own.
class StateNewPack final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    static void PlayAnimtion(Engine::Object& toy, float delay);
    void OnOKClicked();

    /// The slots, one for each toy.
    std::vector<Engine::Handle<Engine::Object>> NewObjectsParent;
    Engine::Handle<Engine::Object> CameraPreview;

private:
    void Start() override { CameraPreview->SetActive(false); }
    void Exhibit(const Engine::Template& source, Engine::Object& slot);
    void ScaleSlots(float scale);

    std::vector<Engine::Template> PreviewObjects;
    std::vector<Engine::Handle<Engine::Object>> ShowingObjects;
};

void LayOutNewPack(Engine::Object& root);
