#include "app/Scenes.h"
#include "engine/scene/Scene.h"

// One line for each part of the scene. They wake in this order.
void BuildMainScene() {}
