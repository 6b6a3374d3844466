#pragma once

#include "Content/Templates/People.h"
#include "Engine/Canvas/Label.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Npc/Worker/BaseWorkersController.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "Root/Production/CustomerLogic/CustomersManagementController.h"
#include "Root/UI/SceneUI/CounterTableUIController.h"
#include "Support/StationTest.h"

/// For stations with customers and workers. With no navigation graph they walk in straight lines.
class PeopleTest : public StationTest {
protected:
    using Customer = Root::Npc::Customer::CustomerController;
    using Worker = Root::Npc::Worker::WorkerController;
    using CustomersManager = Root::Production::CustomerLogic::CustomersManagementController;

    /// Of a building: well away from the player.
    static constexpr Vec2 SouthEast{-10, 10};

    template <class Manager = CustomersManager>
    Manager& AddCustomers(SceneObject& root) {
        auto& manager = root.AddChild("Customers").Add<Manager>();
        manager.customerTemplate = Content::Templates::Customer();
        customers = manager;
        return manager;
    }

    /// A customer without a car, who comes and goes at that place. Returns its task.
    template <class Visit>
    std::shared_ptr<Visit> Send(const Root::Production::CustomerLogic::CustomerTaskPtr& task, Vec3 from) {
        const auto visit = std::dynamic_pointer_cast<Visit>(task);
        if (!visit)
            throw std::logic_error("The zone gave no task of that kind");
        customers->GenerateCustomer(from, task).GenerationPosition = from;
        return visit;
    }

    /// One more worker of a structure that has been bought. It has started when this returns.
    Worker& Hire(const std::string& id, Root::Npc::Worker::BaseWorkersController& station, Vec3 post) {
        SceneObject& parent = Spawn();
        Scenes::Build([&] {
            Content::Templates::AddWorker(parent, id, post, Content::Models::Person::ShopWorker, station,
                                          Country);
        });
        Frame(2);
        return *parent.FindInChildren<Worker>(Inactive::Include);
    }

    /// None when the entity has no task of that kind.
    template <class Task>
    static std::shared_ptr<Task> TaskOf(const Root::Npc::Common::EntityController& entity) {
        return std::dynamic_pointer_cast<Task>(entity.CurrentTask());
    }

    /// The worker's task, as soon as it has one.
    template <class Task>
    std::shared_ptr<Task> NextJobOf(const Worker& worker) {
        if (!Eventually([&] { return !worker.IsFree(); }, 1) || !TaskOf<Task>(worker))
            throw std::logic_error("The worker was given no job of that kind");
        return TaskOf<Task>(worker);
    }

    template <class Widget>
    static Widget& WidgetOver(const Ref<SceneObject>& target) {
        return *Ref(FirstWhere(Scenes::FindAll<Widget>(Inactive::Include),
                               [&](const Widget* widget) { return widget->Target() == target; }));
    }

    /// What the counter widget over that place shows, or "hidden".
    static std::string CounterOver(const Ref<SceneObject>& target) {
        const auto& widget = WidgetOver<Root::UI::SceneUI::CounterTableUIController>(target);
        return widget.IsShown() ? widget.counterLabel->GetText() : "hidden";
    }

    /// The game time until the condition holds. It fails the test to take more than a minute.
    double SecondsUntil(const std::function<bool()>& condition) {
        int frames = -1;
        const auto countAndLook = [&] {
            ++frames;
            return condition();
        };
        EXPECT_TRUE(Eventually(countAndLook, 60));
        return frames * frameSeconds;
    }

    Ref<CustomersManager> customers;
};
