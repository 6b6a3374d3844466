#pragma once

#include "Content/Models/People.h"
#include "Content/Templates/Parts.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/Npc/Worker/BaseWorkersController.h"

#include <span>

namespace Content::Templates {

/// A passenger, who looks like one of the customers at random.
Template Customer();

/// The structure of that id: a worker who is hired at `post`, and waits there between jobs.
void AddWorker(SceneObject& parent, std::string id, Vec3 post, Models::Person look,
               Root::Npc::Worker::BaseWorkersController& station, Setting setting);

/// The structures "gas-worker-1" and on, one for each post.
void AddFuelWorkers(SceneObject& parent, std::span<const Vec3> posts,
                    Root::GasProduction::GasPumpManagementController& pumps, Setting setting);

/// Someone who mans a counter for good.
void AddEmployee(SceneObject& parent, Vec3 position, Models::Person look, float yaw = 180);

} // namespace Content::Templates
