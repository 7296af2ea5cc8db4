#pragma once

#include "theme/SafeAreaPanel.h"

/// The start-up scene's panel, kept clear of the notch by the theme's one rule.
using SafeAreaPanel = Theme::SafeAreaPanel;
