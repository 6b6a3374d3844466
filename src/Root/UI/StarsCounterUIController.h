#pragma once

#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/Slider.h"
#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// The map's level, and the stars towards the next. A new star is counted when its icon lands.
class StarsCounterUIController : public TarvexSdk::SceneSingleton<StarsCounterUIController> {
public:
    Ref<Slider> slider;
    Ref<Label> levelText;
    Ref<Label> starsText;

    void UpdateUI();

private:
    void Start() override;
    void OnGlobalStarsCountChanged();

    int _starsCount = 0;
    int _starsInFlight = 0;
};

} // namespace Root::UI
