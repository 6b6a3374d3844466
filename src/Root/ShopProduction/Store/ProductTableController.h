#pragma once

#include "Root/Prelude.h"

namespace Root::Production {
class Producer;
}

namespace Root::ShopProduction::Store {

struct ProductTableSlot {
    /// Has exactly three places.
    Ref<Production::Producer> producer;
    /// Where the customer who booked the slot stands.
    Ref<SceneObject> pickupPoint;
    /// False while a customer has booked the slot and has not taken goods yet.
    bool isFree = true;

    bool IsEmpty() const;
};

/// A shelf of the shop. Each box that is brought into its trigger fills a slot with three goods.
class ProductTableController : public Component {
public:
    std::vector<ProductTableSlot> slots;
    std::string storeType;
    float delayBetweenTake = 0.2f;
    int shopId = 1;
    /// When set, and there are models, a box turns into one of them.
    bool transformOriginalModel = true;
    std::vector<Template> transformModels;

    /// Slots that hold nothing.
    int GetFreeSpace() const;
    int GetProductsCount() const { return int(slots.size()) - GetFreeSpace(); }
    int GetFreeCustomerSlots() const;
    /// Empties one filled slot into a single product; null when every slot is empty.
    SceneObject* TryTakeItem();

private:
    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    SceneObject& Unpack(SceneObject& box) const;
    void FillSlot(SceneObject& product);

    Timer _timeLeft;
};

} // namespace Root::ShopProduction::Store
