#pragma once

#include "Root/Npc/CustomerCar/Tasks/CustomerCarTask.h"

namespace Root::Npc::Customer {
class CustomerController;
}

namespace Root::Parking {
class ParkingController;
class ParkingLineController;
} // namespace Root::Parking

namespace Root::Production::CustomerLogic {
class CustomersManagementController;
}

namespace Root::Npc::CustomerCar::Tasks {

enum class CarParkingTaskState { GoingToParking, WaitForShop, WaitForCustomers };

/// Park while the passengers visit the station.
struct CarParkingTask : CustomerCarTask {
    /// The passengers that got out.
    std::vector<Ref<Customer::CustomerController>> Customers;
    Ref<Parking::ParkingLineController> ParkingLine;
    Ref<Parking::ParkingController> ParkingController;
    Ref<Production::CustomerLogic::CustomersManagementController> CustomersManagementController;
    /// Those in the car, and later those that really got out.
    int PassengerCount = 0;
    int ReturnPassengerCount = 0;
    CarParkingTaskState State = CarParkingTaskState::GoingToParking;
    bool IsToiletTrain = false;

    /// Also frees the parking line.
    void Complete() override;
};

} // namespace Root::Npc::CustomerCar::Tasks
