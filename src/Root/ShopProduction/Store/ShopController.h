#pragma once

#include "Root/Production/CustomerLogic/CustomerZoneController.h"

namespace Root::KitchenProduction {
class GrillController;
}

namespace Root::ShopProduction::Store {

class ProductTableController;
class StoreCashierController;

/// The zone that sells goods from its tables and, while a grill works, hot dogs.
class ShopController : public Production::CustomerLogic::CustomerZoneController {
public:
    using TaskPtr = Production::CustomerLogic::CustomerTaskPtr;

    int id = 1;
    Ref<StoreCashierController> storeCashierController;
    Ref<SceneObject> shopEntryPoint;

    void RegisterTable(ProductTableController& table);
    /// Whether ordinary customers are served.
    void SetActive(bool isActive) { _isActive = isActive; }

    bool CanAssignTask() const override { return HaveProductTask() || HaveHotDogsTask(); }
    TaskPtr TryGetAccessTask() override { return TryGetShopAccessTask(false); }
    /// The tutorial is served while the shop is off, and a refusal to it is an error.
    TaskPtr TryGetShopAccessTask(bool isTrain);
    void CompleteTask(const std::string& taskId);

    bool HaveProductTask() const { return !GetFreeTables().empty(); }
    bool HaveHotDogsTask() const;
    /// The tables with a slot that no customer is heading to.
    std::vector<Ref<ProductTableController>> GetFreeTables() const;

private:
    void Start() override;

    TaskPtr CreateProductTask();
    TaskPtr CreateHotDogsTask();
    TaskPtr Book(TaskPtr task);

    std::vector<TaskPtr> _activeTasks;
    std::vector<Ref<ProductTableController>> _tableControllers;
    std::vector<Ref<KitchenProduction::GrillController>> _grillControllers;
    bool _isActive = false;
};

} // namespace Root::ShopProduction::Store
