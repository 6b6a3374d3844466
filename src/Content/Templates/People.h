#pragma once

#include "Content/Models/People.h"
#include "Content/Templates/Parts.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/Npc/Worker/BaseWorkersController.h"

#include <span>

namespace Content::Templates {

/// A passenger, who looks like one of the customers at random.
Template Customer();

/// Where a worker waits between jobs, and where the player hires them.
struct WorkerPlaces {
    Vec3 waitsAt{0};
    Vec3 hiredAt{0};
};

/// The structure of that id: a worker who is hired at `post`, and waits there between jobs.
void AddWorker(SceneObject& parent, std::string id, Vec3 post, Models::Person look,
               Root::Npc::Worker::BaseWorkersController& station, Setting setting);
/// The same, for a worker who is hired away from where they wait.
void AddWorker(SceneObject& parent, std::string id, const WorkerPlaces& post, Models::Person look,
               Root::Npc::Worker::BaseWorkersController& station, Setting setting);

/// The structures "gas-worker-1" and on, one for each post.
void AddFuelWorkers(SceneObject& parent, std::span<const WorkerPlaces> posts,
                    Root::GasProduction::GasPumpManagementController& pumps, Setting setting);

/// Someone who mans a counter for good.
void AddEmployee(SceneObject& parent, Vec3 position, Models::Person look, float yaw = 180);

} // namespace Content::Templates
