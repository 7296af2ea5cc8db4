/*
 * Ends a failed purchase by hiding the overlay with a message, and formats a bundle's amounts:
 * coins plain, boosters like x5.
 */
#include "screens/shop/ShopRows.h"

#include "screens/overlay/RestorePanel.h"
#include "services/purchases/IAPUtilities.h"

void ShopRow::OnPurchaseFail() {
    RestorePanel::I().Hide(PemaroLibs::IAPMessage::FAIL_PURCHASE);
}

void ShopBundle::UpdateUI(int coin, int hint, int freeze) {
    Coin->text = std::to_string(coin);
    Hint->text = Magnet->text = fmt::format("x{}", hint);
    Freeze->text = ExtraTime->text = fmt::format("x{}", freeze);
}
