#pragma once

#include "Root/Camera/CameraScheduler.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/ToSdk/AchievementsManager.h"
#include "Support/EngineTest.h"
#include "Tarvex/AchievementsInitializerController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "drive/Purchases.h"

/// An engine for the rules of a map. Write what the save is to hold, call `StartOn`, and build what the test
/// needs of a scene. A story gets its save from `Drive::WriteBoughtSave`.
class ProgressionTest : public EngineTest {
protected:
    using ProgressManager = TarvexSdk::Progress::ProgressManager;
    using EconomyManager = Root::Economy::EconomyManager;

    static constexpr const char* FirstMapId = "inception";
    static constexpr const char* SecondMapId = "second_map";

    /// Brings up maps, levels and achievements, once after each restart. The second map comes with the first
    /// one bought.
    static void StartOn(std::string_view mapId = FirstMapId) {
        Root::ToSdk::AchievementsManager::Initialize(Tarvex::AchievementsInitializerController::Table());
        Drive::BringUpProgression(mapId);
        Root::Camera::CameraScheduler::ClearView();
    }

    static Root::Progress::BaseMap& Map() { return Root::Progress::MapsManager::CurrentMap(); }

    static Root::StructureUpgrades::ProductionStructure& Structure(std::string_view id) {
        return Root::StructureUpgrades::ProductionStructuresManager::GetProductionStructure(id, Map());
    }

    /// These two buy, free of charge and in the order of the table, all that comes before their goal.
    static void BuyUpToLevel(int level) { Drive::BuyUpToLevel(Map(), level); }
    static void BuyUpTo(std::string_view structureId, int level = 1) {
        Drive::BuyUpToStructure(Map(), structureId, level);
    }

    static double Money() { return EconomyManager::CurrentMoneyCount(); }

    /// Counts for no achievement and no mission.
    static void SetMoney(double balance) { EconomyManager::TrySpendMoney(Money() - balance); }

    /// The queued metrics of that type, each as its sub-type and value with a blank between them.
    static std::vector<std::string> Metrics(std::string_view type) {
        std::vector<std::string> metrics;
        for (const auto& event : TarvexSdk::Metrics::MetricsManager::Queued())
            if (event.Type == type)
                metrics.push_back(event.Value.empty() ? event.SubType : event.SubType + " " + event.Value);
        return metrics;
    }

    /// Fails the test for an unknown id.
    static int AchievementCount(std::string_view id) {
        for (const auto& achievement : Root::ToSdk::AchievementsManager::Achievements())
            if (achievement.Id == id)
                return achievement.CurrentCount;
        ADD_FAILURE() << "No achievement " << id;
        return 0;
    }
};
