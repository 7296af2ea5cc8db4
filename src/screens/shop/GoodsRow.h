#pragma once

#include "screens/shop/Goods.h"
#include "theme/Widget.h"

/// Adds a row with a picture and an amount for each kind of thing in `goods`, and returns it.
Theme::Widget GoodsRow(Theme::Widget parent, const Goods& goods, float iconSize);
