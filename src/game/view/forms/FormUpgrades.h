#pragma once

#include "game/view/forms/Form.h"

namespace game {

/// The shop: life and number of each kind of tower, in five steps. Purchases are saved when it closes.
class FormUpgrades : public Form {
public:
    FormUpgrades();

    void create() override;
    void destroy() override;

protected:
    void onButton(std::string_view button) override;

private:
    void onUpgradeClicked(const GameEvents& event);
    void showOffers();
};

} // namespace game
