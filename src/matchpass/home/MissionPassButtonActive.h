#pragma once

#include "matchpass/home/MissionPassButton.h"
