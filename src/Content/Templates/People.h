#pragma once

#include "Content/Models/People.h"
#include "Content/Templates/Parts.h"
#include "Root/Npc/Worker/BaseWorkersController.h"

namespace Content::Templates {

/// A passenger, who looks like one of the customers at random.
Template Customer();

/// The structure of that id: a worker who is hired at `post`, and waits there between jobs.
void AddWorker(SceneObject& parent, std::string id, Vec3 post, Models::Person look,
               Root::Npc::Worker::BaseWorkersController& station, Setting setting);

/// Someone who mans a counter for good, facing -Z.
void AddEmployee(SceneObject& parent, Vec3 position, Models::Person look);

} // namespace Content::Templates
