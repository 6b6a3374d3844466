#pragma once

namespace Root::StructureUpgrades {

/// What a price is paid in.
enum class Currency { Money };

/// The picture on the buy point of a level.
enum class ProductionStructureUpdateIcon {
    JustUpdate,
    Plus,
    Employee,
    Expand,
    GasPump,
    GasTank,
    ToiletArea,
    ToiletRoom,
    ShopArea,
    Parking,
    Warehouse,
    Cashier,
    ProductsTable,
    Grill,
    BoxingTable,
    DeliveryTable,
};

/// One level of a structure. Each station decides what speed, money count, capacity and employee mean.
struct ProductionStructureUpgrade {
    double Price = 0;
    StructureUpgrades::Currency Currency = StructureUpgrades::Currency::Money;
    int StarsCount = 0;
    float Speed = 0;
    float MoneyCount = 0;
    int Capacity = 0;
    bool HaveEmployee = false;
    ProductionStructureUpdateIcon Icon = ProductionStructureUpdateIcon::JustUpdate;
};

} // namespace Root::StructureUpgrades
