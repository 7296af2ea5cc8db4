#include "screens/settings/StateRating.h"

#include "level/states/StateManager.h"
#include "screens/settings/RatingCotroller.h"

void StateRating::OnRateClicked() {
    RatingCotroller::Rate();
    OnCloseClicked();
}

void StateRating::OnCloseClicked() {
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("StateBoosterSelect");
}
