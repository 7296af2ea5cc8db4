#pragma once

#include "services/purchases/Products.h"
#include "theme/Widget.h"

namespace PemaroLibs {

/// Makes a button sell a product. This one line of a layout is all that a screen needs:
///
///     IAPButton::Bind(popup.Button("", Theme::Green, &StatePiggyBank::OnPurchaseClicked).Named("Purchase"),
///                     Products::PiggyBank, &StatePiggyBank::OnPurchasePiggyBank, &StatePiggyBank::OnPurchaseFailed);
///
/// `onBought` runs once for each payment, and must store the whole grant before it returns. After a kill it runs early
/// in the next start, when its popup is closed: it may close that only `if (Canvas().IsEnabled())`. Of several buttons
/// that sell one product, the tapped one grants it, after a kill too; a payment that names no button is granted by the
/// first in the scene.
class IAPButton final : public Engine::Component {
public:
    /// An empty caption becomes the price. Returns the button.
    static Theme::Widget Bind(Theme::Widget button, std::string productId, Theme::Handler onBought,
                              Theme::Handler onFailed = {});

    const std::string& ProductId() const { return productId; }
    /// Its screen's name and its own, as in "Shop/SpecialBeginner": what stays the same from one build of the scene to
    /// the next.
    std::string Place() const;
    void Buy();
    void Grant() const { onBought(Owner()); }

private:
    std::string productId;
    Theme::Handler onBought;
    Theme::Handler onFailed;
};

}  // namespace PemaroLibs
