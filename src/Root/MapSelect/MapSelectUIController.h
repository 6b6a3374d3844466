#pragma once

#include "Engine/Canvas/Button.h"
#include "Root/MapSelect/MapSelectController.h"
#include "Root/UI/UiClick.h"

namespace Root::MapSelect {

/// The close button over the overview of the maps.
class MapSelectUIController : public Component {
public:
    Ref<Button> closeButton;

private:
    void Start() override {
        closeButton->onClick.Add(this, [] {
            UI::PlayUiClick();
            MapSelectController::Instance().Hide();
        });
    }
};

} // namespace Root::MapSelect
