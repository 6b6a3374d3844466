#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Label.h"
#include "Root/UnitsUpgrades/UpgradableEntity.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// The panel that sells an entity's stats, a row to each. It holds the camera while it is open.
class UpgradesUIController : public TarvexSdk::SceneSingleton<UpgradesUIController> {
public:
    Ref<Label> titleText;
    Ref<Button> closeButton;
    Template upgradeStatsItemTemplate;
    Ref<SceneObject> upgradesStatsItemsContainer;

    /// Builds the rows anew, also when it is open. Throws `InvalidOperationError` for an entity that is
    /// neither a player nor a worker.
    void Show(UnitsUpgrades::UpgradableEntity& upgradableEntity);
    void Hide();
    bool IsOpen() const { return GetObject().IsActiveSelf(); }

private:
    void Start() override;
    void OnDestroy() override;

    template <class T>
    void Fill(std::string_view title, UnitsUpgrades::UpgradableEntity& entity,
              UnitsUpgrades::StatsUpgrade<T>& ownStat);
    template <class T>
    void AddRow(UnitsUpgrades::StatsUpgrade<T>& upgrade);
};

} // namespace Root::UI
