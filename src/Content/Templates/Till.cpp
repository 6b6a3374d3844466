#include "Content/Templates/Till.h"

#include "Content/Models/Placing.h"
#include "Content/Models/Shop.h"
#include "Content/Sounds/Sources.h"
#include "Content/Templates/BuildingSite.h"
#include "Content/Templates/Items.h"
#include "Content/Templates/People.h"
#include "Content/Templates/Production.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Root/Common/ItemTypes.h"

namespace Content::Templates {

void BuildTill(Structure& structure, Root::Production::CashierDesk& desk,
               Root::Production::CustomerLogic::HotDogsCounter& counter, Setting setting,
               CashierPlace place) {
    constexpr float CounterEnd = 1.4f;
    // Beside the left end, the cashier's mark is reached from the customers' side too. It keeps to the back,
    // off the way that customers take round the counter to the line, which keeps to the right end, so that no
    // nook is left between the first in it and the counter.
    const bool isBeside = place == CashierPlace::BesideLeftEnd;
    const Vec3 cashierPlace = isBeside ? Vec3{-CounterEnd - 0.75f, 0, 1.1f} : Vec3{-0.6f, 0, 1.15f};
    const float lineX = isBeside ? CounterEnd - WalkAgent::Radius : -0.6f;
    SceneObject& till = AddSolid(desk.GetObject(), {2 * CounterEnd, 1, 1});
    Models::AddModel(structure.AreaOnlyAt(1), Models::Till(setting, 1));
    WrapUntilBought(structure);
    SceneObject& staffed = structure.Area(2);
    Models::AddModel(staffed, Models::Till(setting, 2));
    AddEmployee(staffed, cashierPlace, Models::Person::Cashier);

    desk.structureId = structure.Unlock().structureId;
    desk.firstCustomersPosition = till.AddChild("FirstPlace", {lineX, 0, -1.1f});
    desk.secondCustomersPosition = till.AddChild("SecondPlace", {lineX, 0, -2.05f});
    desk.interactionPointController = AddInteractionPoint(till, cashierPlace);
    // Those in the line face the counter.
    desk.lookPosition =
        isBeside ? till.AddChild("Look", {lineX, 0, 1.15f}) : desk.interactionPointController->GetObject();
    desk.moneyProducerController = AddMoneyPile(till, {1, 0, 1.45f}, desk.structureId, setting, 10);
    desk.cashRegisterSong = Sounds::AddTillSource(till);
    desk.drawPoint = true;

    auto& tray = AddItemGrid(till, Models::TillTrayPoint, Items::HotDog(), Models::HotDogSize, {2, 2}, 16);
    ServeFrom(tray, {0.2f, 0, 1});
    AddStacker(tray.GetObject(), {2.4f, 0.9f}, tray, Root::ItemTypes::HotDog);
    counter.hotDogsProducer = tray;
    counter.hotDogsSprite = Picture::Load("Items/HotDog");
    counter.counterTablePosition = till.AddChild("Order", {lineX - 1.55f, 0.5f, -1.5f});
}

} // namespace Content::Templates
