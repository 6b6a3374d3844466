#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Label.h"
#include "Root/UI/KeptOffer.h"
#include "Root/UI/RewardOffer.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// Pays the reward of a new level, or three times as much for an ad. It holds the camera while it is open.
class LevelUpUIController : public TarvexSdk::SceneSingleton<LevelUpUIController> {
public:
    Ref<Label> moneyCountText;
    Ref<Label> levelText;
    /// Takes the plain reward; it appears after two seconds.
    Ref<Button> hideButton;
    Ref<Button> x3AdButton;

    /// Waits for its turn while another pop-up is open. A new level while the pop-up is open, or waits to
    /// open, adds its reward to the one on offer.
    void Show(int level, double moneyCount);
    /// Shows again the reward that was on offer when the game last ended, if it was not paid.
    void ShowKept();
    void Hide();

private:
    void Start() override;
    void OnDestroy() override;
    void Open();
    Task<> ShowTakeButtonLater();
    void Pay(double factor);

    RewardOffer _offer;
    KeptOffer _kept{"level_up"};
    double _moneyCount = 0;
    int _level = 0;
};

} // namespace Root::UI
