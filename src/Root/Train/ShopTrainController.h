/*
 * Declares the shop tutorial, which works on the stations and the player through its public
 * references and is driven through the three private overrides.
 */
#pragma once

#include "Root/Character/Player.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/Train/BaseTrainController.h"

namespace Root::Npc::Customer {
class CustomerController;
}

namespace Root::ShopProduction::Common {
class FirstMapCustomerManagementController;
}

namespace Root::ShopProduction::Store {
class ProductTableController;
class ShopController;
class StoreCashierController;
} // namespace Root::ShopProduction::Store

namespace Root::Train {

/// Brings two customers to the shop, and has the player stock a table for them and serve them at the till.
class ShopTrainController : public BaseTrainController<ShopTrainController> {
public:
    // This reference and the five below are used without a null check, so they must be set before
    // the tutorial starts.
    Ref<Character::Player> player;
    Ref<ShopProduction::Store::ShopController> shopController;
    Ref<Production::WarehouseManufacturerController> warehouseController;
    Ref<ShopProduction::Store::ProductTableController> productTableController;
    Ref<ShopProduction::Store::StoreCashierController> storeCashierController;
    Ref<ShopProduction::Common::FirstMapCustomerManagementController> customerManagementController;

    std::string_view TrainStructureId() const override { return "train-shop"; }

private:
    void OnTrainStart() override;
    void CheckCurrentStep() override;
    void OnTrainEnd() override;

    // Steps 1 and 4 share WaitForCustomers: this one makes the customers if there are none, then
    // waits in the same way.
    void BringCustomers();
    void TakeBoxes();
    void StockTable();
    void WaitForCustomers();
    void ServeCustomers();

    void ShowStation(const Component& station, std::string_view textKey);

    // Filled in step 1. An entry may be empty by the time it is read, so test it before use.
    std::vector<Ref<Npc::Customer::CustomerController>> _customers;
};

} // namespace Root::Train
