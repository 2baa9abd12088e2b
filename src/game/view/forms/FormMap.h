#pragma once

#include "game/view/forms/Form.h"

namespace game {

/// The road through the levels, with the way to the shop. It shows the level states of its `params`.
class FormMap : public Form {
public:
    FormMap();

    void create() override;

protected:
    void onClickEnded() override;
    void onButton(std::string_view button) override;

private:
    void setUpMarkers();
    void setUpShopButton();
};

} // namespace game
