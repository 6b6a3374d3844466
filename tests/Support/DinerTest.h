#pragma once

#include "Content/Templates/Diner.h"
#include "Root/Cafe/CafeCashierController.h"
#include "Root/Cafe/CafeWorkersController.h"
#include "Root/Cafe/CafeZoneController.h"
#include "Root/KitchenProduction/KitchenController.h"
#include "Root/Production/Producer.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "Support/PeopleTest.h"

/// The diner with one grill, two tables, a cashier who hands over a hot dog for 8 every 1.7 s, and a boxing
/// table and a drive-through that nobody mans. Its one worker carries two items, and is given no work until a
/// test says so.
class DinerTest : public PeopleTest {
protected:
    DinerTest() { mapId = SecondMapId; }

    void Furnish(SceneObject& root) override {
        BuyUpTo("delivery-table");
        const auto diner = Content::Templates::AddDiner(root, SouthEast, Country);
        cafe = diner.zone;
        till = cafe->cashierController;
        kitchen = diner.kitchen;
        foreman = diner.workers;
        foreman->toiletController =
            root.AddChild("NoToilets").Add<Root::ToiletProduction::ToiletController>();
        foreman->SetEnabled(false);
        worker = cafe->GetObject().FindInChildren<Worker>(Inactive::Include);
        AddCustomers(root).customerZones = {cafe};
    }

    Ref<Root::Cafe::CafeZoneController> cafe;
    Ref<Root::Cafe::CafeCashierController> till;
    Ref<Root::KitchenProduction::KitchenController> kitchen;
    Ref<Root::Cafe::CafeWorkersController> foreman;
    Ref<Worker> worker;
};
