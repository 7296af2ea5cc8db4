/*
 * Both answers close the popup and open StateBoosterSelect; rating only adds a call to
 * RatingCotroller::Rate() between those two steps.
 */
#include "screens/settings/StateRating.h"

#include "level/states/StateManager.h"
#include "screens/settings/RatingCotroller.h"

void StateRating::OnRateClicked() {
    StateManager::I().ExitPopUp();
    RatingCotroller::Rate();
    StateManager::I().LoadPopup("StateBoosterSelect");
}

void StateRating::OnCloseClicked() {
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("StateBoosterSelect");
}
