#pragma once

#include "matchpass/panels/MissionPassPanelInfo.h"
