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
               Root::Production::CustomerLogic::HotDogsCounter& counter, Setting setting, TillLine line) {
    constexpr float CounterEnd = 1.4f;
    // At the right end, the line leaves no nook between the first in it and the counter. Customers then walk
    // to it round the left end, so the cashier stands behind the right one, across from the first in the
    // line: whoever brushed past the cashier's mark would shove the player off it.
    const bool isAtEnd = line == TillLine::AtRightEnd;
    // The register stands where the cashier works.
    const auto end = isAtEnd ? Models::RegisterEnd::Right : Models::RegisterEnd::Left;
    const float lineX = isAtEnd ? CounterEnd - WalkAgent::Radius : -0.6f;
    const Vec3 cashierPlace{isAtEnd ? CounterEnd - 0.65f : -0.6f, 0, 1.15f};
    SceneObject& till = AddSolid(desk.GetObject(), {2 * CounterEnd, 1, 1});
    Models::AddModel(structure.AreaOnlyAt(1), Models::Till(setting, 1, end));
    WrapUntilBought(structure);
    SceneObject& staffed = structure.Area(2);
    Models::AddModel(staffed, Models::Till(setting, 2, end));
    AddEmployee(staffed, cashierPlace, Models::Person::Cashier);

    desk.structureId = structure.Unlock().structureId;
    desk.firstCustomersPosition = till.AddChild("FirstPlace", {lineX, 0, -1.1f});
    desk.secondCustomersPosition = till.AddChild("SecondPlace", {lineX, 0, -2.05f});
    desk.interactionPointController = AddInteractionPoint(till, cashierPlace);
    desk.lookPosition = desk.interactionPointController->GetObject();
    desk.moneyProducerController =
        AddMoneyPile(till, {isAtEnd ? -1.f : 1.f, 0, 1.45f}, desk.structureId, setting, 10);
    desk.cashRegisterSong = Sounds::AddTillSource(till);
    desk.drawPoint = true;

    auto& tray =
        AddItemGrid(till, Models::TillTrayPoint(end), Items::HotDog(), Models::HotDogSize, {2, 2}, 16);
    ServeFrom(tray, {-0.2f * float(end), 0, 1});
    AddStacker(tray.GetObject(), {2.4f, 0.9f}, tray, Root::ItemTypes::HotDog);
    counter.hotDogsProducer = tray;
    counter.hotDogsSprite = Picture::Load("Items/HotDog");
    counter.counterTablePosition = till.AddChild("Order", {lineX - 1.55f, 0.5f, -1.5f});
}

} // namespace Content::Templates
