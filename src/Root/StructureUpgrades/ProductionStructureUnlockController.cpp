/*
 * Keeps the scene objects of one structure in step with its record. The record's two events drive
 * it: a new highest level refreshes the lock and the points, and a new current level refreshes the
 * areas as well. A paid point leads through SellNextLevel and BuyNextLevel to the manager's
 * ChangeLevel, whose event comes back here and sets up the next point. Handlers share the record
 * found in Start, so nothing may be sold before that.
 */
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"

#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Physics/Collider.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/LockIndicatorController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"

namespace Root::StructureUpgrades {
namespace {

void LookAt(SceneObject& object) {
    Camera::CameraScheduler::ScheduleView(object, 2s);
}

void Punch(SceneObject& object) {
    Tweens::PunchScale(object, Vec3(0.1f), 0.5f, 2, 0.5f);
}

// The box joins the solid colliders of the areas just switched; triggers don't count. When it
// stays empty, the graph is left alone.
void RefreshNavigation(const std::vector<SceneObject*>& changed) {
    Bounds box;
    for (const SceneObject* object : changed)
        for (const Collider* collider : object->FindAllInChildren<Collider>())
            if (!collider->IsTrigger())
                box.Add(collider->Bounds());
    if (const auto graph = NavigationGraph::Active(); graph && !box.IsEmpty()) {
        graph->Rescan();
        graph->UpdateWithin(box);
    }
}

} // namespace

void ProductionStructureUnlockController::CheckUpgradesPoints() {
    // All points are hidden and lose their listeners first, so a point set up for an earlier level
    // can't go on selling it.
    for (const UpgradePointByLevel& point : upgradesPoints) {
        point.controller->GetObject().SetActive(false);
        point.controller->ClearEventsWatchers();
    }
    const UpgradePointByLevel* point = CurrentUpgradePoint();
    if (!point)
        return;
    // LevelsCount is at least 1 even for an empty table, so a structure can stand at level 1
    // without a row.
    if (!_structure->CurrentLevelUpgrade())
        throw InvalidOperationError(
            "Structure contains upgrade point, but not contains upgrade for this lvl");
    // At level 2 with a highest level of 2 all points stay hidden. When the highest level rises to
    // 3, OnChangeStructureMaxLevel comes here again and the point appears.
    if (_structure->CurrentLevel >= _structure->CurrentMaxLevel)
        return;

    // The object is shown before the purchase, so its camera view is scheduled ahead of those of
    // the areas that the new level opens.
    SellNextLevel(*point->controller, [this, point = *point] {
        if (point.lookAfterUpgrade) {
            LookAt(*point.upgradableObject);
            Punch(*point.upgradableObject);
        }
        BuyNextLevel();
        CheckUpgradesPoints();
    });
    point->controller->GetObject().SetActive(true);
}

void ProductionStructureUnlockController::CheckAreas(bool isFirstLaunch, int structureLevel) {
    std::vector<SceneObject*> changed;
    for (const AreaByLevel& area : areas) {
        SceneObject& object = *area.areaObject;
        const bool shouldShow = area.IsShownAt(structureLevel);
        // A purchase passes here twice, from BuyNextLevel and then from the level event. The
        // second pass finds the areas already switched, so they don't punch or draw the camera
        // again.
        if (object.IsActiveSelf() == shouldShow)
            continue;
        changed.push_back(&object.SetActive(shouldShow));
        if (shouldShow && !isFirstLaunch) {
            if (area.lookAfterOpen)
                LookAt(object);
            Punch(object);
        }
    }
    if (recalculateNavGraph)
        RefreshNavigation(changed);
}

// Areas wait hidden until Start knows the level and shows the right ones.
void ProductionStructureUnlockController::Awake() {
    for (const AreaByLevel& area : areas)
        area.areaObject->SetActive(false);
}

void ProductionStructureUnlockController::Start() {
    using Self = ProductionStructureUnlockController;
    _structure = &ProductionStructuresManager::GetProductionStructure(structureId,
                                                                      Progress::MapsManager::CurrentMap());
    ProductionStructuresManager::ChangeStructureMaxLevel().Add(this, &Self::OnChangeStructureMaxLevel);
    // The highest level may have been worked out before this component subscribed, so the first
    // refresh is made by hand.
    OnChangeStructureMaxLevel(*_structure);
    InitBuyPoint();
    CheckAreas(true, _structure->CurrentLevel);
    ProductionStructuresManager::ChangeStructureLevelEvent().Add(this, &Self::OnChangeStructureLevel);
    if (lockIndicator)
        lockIndicator->Init(structureId);
}

void ProductionStructureUnlockController::OnChangeStructureMaxLevel(
    const StructureUpgrades::ProductionStructure& structure) {
    if (&structure != _structure)
        return;
    CheckLockState();
    CheckUpgradesPoints();
}

void ProductionStructureUnlockController::OnChangeStructureLevel(
    const StructureUpgrades::ProductionStructure& structure) {
    if (&structure != _structure)
        return;
    CheckLockState();
    CheckUpgradesPoints();
    CheckAreas(false, structure.CurrentLevel);
}

void ProductionStructureUnlockController::CheckLockState() {
    if (!buyPoint)
        return;
    // With a highest level of 0 the lock shows, with 1 and nothing bought the buy point shows, and
    // from level 1 on neither does.
    buyPoint->GetObject().SetActive(_structure->CurrentMaxLevel > 0 && _structure->CurrentLevel == 0);
    if (lockIndicator)
        lockIndicator->GetObject().SetActive(_structure->CurrentMaxLevel == 0);
}

// Runs once, even while level 1 is still locked: the point is made ready here, and CheckLockState
// keeps it hidden until it can be bought.
void ProductionStructureUnlockController::InitBuyPoint() {
    if (!buyPoint || _structure->CurrentLevel > 0)
        return;
    SellNextLevel(*buyPoint, [this] {
        buyPoint->GetObject().SetActive(false);
        BuyNextLevel();
    });
}

const UpgradePointByLevel* ProductionStructureUnlockController::CurrentUpgradePoint() const {
    const int level = _structure ? _structure->CurrentLevel : 0;
    const UpgradePointByLevel* found = nullptr;
    // The exchange returns the earlier match, so the first one passes and a second throws. Ranges
    // 1 to 2 and 2 to 3 clash at level 2.
    for (const UpgradePointByLevel& point : upgradesPoints)
        if (level > 0 && point.startLevel <= level && level <= point.endLevel && std::exchange(found, &point))
            throw InvalidOperationError("More than 1 upgrades points on same level");
    return found;
}

void ProductionStructureUnlockController::SellNextLevel(BuyPointController& point,
                                                        std::function<void()> onPaid) {
    // At level 2 this sells level 3, whose row has index 2.
    const int level = _structure->CurrentLevel + 1;
    const ProductionStructureUpgrade& row = _structure->Levels.at(level - 1);
    point.Init(row.Price, _structure->AlreadyPaid, row.Currency, row.Icon, structureId, level);

    const auto store = [this, level](double alreadyPaid) {
        // Once the level is bought, a late payment message must not be stored, or it would count
        // towards the level after it.
        if (_structure->CurrentLevel < level)
            ProductionStructuresManager::SetAlreadyPaid(*_structure, alreadyPaid);
    };
    point.sharePaidEvent.Add(this, store);
    // The finishing payment isn't stored, as ChangeLevel resets the paid sum to 0. The level check
    // keeps a repeated finish from buying twice.
    point.changeStateEvent.Add(this, [=, this](const BuyPointChangeStateEventArgs& payment) {
        if (!payment.IsFinish)
            store(payment.AlreadyPaid);
        else if (_structure->CurrentLevel < level)
            onPaid();
    });
}

void ProductionStructureUnlockController::BuyNextLevel() {
    // The areas come first, so that the camera shows them before whatever the purchase opens.
    CheckAreas(false, _structure->CurrentLevel + 1);
    ProductionStructuresManager::ChangeLevel(*_structure, _structure->CurrentLevel + 1);
}

} // namespace Root::StructureUpgrades
