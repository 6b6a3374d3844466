/*
 * Opens a panel for one entity and fills it with rows that then look after themselves. Show blocks
 * the camera, activates the panel and picks the title and third stat by the entity's actual type;
 * Fill clears the old rows and adds the new ones. Hide and OnDestroy both lift the block under the
 * same reason.
 */
#include "Root/UI/UpgradesUIController.h"

#include "Root/Camera/CameraScheduler.h"
#include "Root/UI/DestroyChildren.h"
#include "Root/UI/UiClick.h"
#include "Root/UI/UpgradesStatsItemController.h"
#include "Root/UnitsUpgrades/UpgradablePlayer.h"
#include "Root/UnitsUpgrades/UpgradableWorker.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Root::UI {

using namespace UnitsUpgrades;
using Camera::CameraScheduler;

namespace {
constexpr const char* BlockReason = "upgrades-ui";
}

void UpgradesUIController::Show(UpgradableEntity& upgradableEntity) {
    // Has to be asked before SetActive, which makes IsOpen true. Showing another entity in an open
    // panel does not block a second time.
    if (!IsOpen())
        CameraScheduler::Block(BlockReason);
    GetObject().SetActive(true);
    if (auto* player = dynamic_cast<UpgradablePlayer*>(&upgradableEntity))
        Fill("entity-upgrades-ui.player-title", *player, player->IncomeUpgrade);
    else if (auto* worker = dynamic_cast<UpgradableWorker*>(&upgradableEntity))
        Fill("entity-upgrades-ui.worker-title", *worker, worker->CountUpgrade);
    else
        throw InvalidOperationError("Unknown upgradable entity");
}

void UpgradesUIController::Hide() {
    GetObject().SetActive(false);
    CameraScheduler::Unblock(BlockReason);
}

void UpgradesUIController::Start() {
    closeButton->onClick.Add(this, [this] {
        PlayUiClick();
        Hide();
    });
}

void UpgradesUIController::OnDestroy() {
    // A panel destroyed while open never goes through Hide, and would leave its block behind.
    CameraScheduler::Unblock(BlockReason);
}

template <class T>
void UpgradesUIController::Fill(std::string_view title, UpgradableEntity& entity, StatsUpgrade<T>& ownStat) {
    TarvexSdk::Language::ShowPhrase(*titleText, title);
    DestroyChildren(*upgradesStatsItemsContainer);
    // Speed and capacity are common to both kinds of entity; the last row is income for a player
    // and count for a worker.
    AddRow(entity.SpeedUpgrade);
    AddRow(entity.CapacityUpgrade);
    AddRow(ownStat);
}

template <class T>
void UpgradesUIController::AddRow(StatsUpgrade<T>& upgrade) {
    // A stat without levels has nothing to sell, so it gets no row.
    if (upgrade.MaxLevel() == 0)
        return;
    SceneObject& row = upgradeStatsItemTemplate.Copy(*upgradesStatsItemsContainer);
    row.SetName(upgrade.Id());
    row.Get<UpgradesStatsItemController>().Init(upgrade);
}

} // namespace Root::UI
