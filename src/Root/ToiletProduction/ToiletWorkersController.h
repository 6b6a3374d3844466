/*
 * Gives its workers a single workspace, which looks for dirty stalls through the toilet controller
 * set here and hands out the cleaning tasks.
 */
#pragma once

#include "Root/Npc/Worker/BaseWorkersController.h"
#include "Root/ToiletProduction/ToiletWorkerWorkspace.h"

namespace Root::ToiletProduction {

/// The workers who clean the stalls.
class ToiletWorkersController : public Npc::Worker::BaseWorkersController {
public:
    Ref<ToiletController> toiletController;

private:
    WorkspaceList CreateWorkspaces() override {
        return {std::make_shared<ToiletWorkerWorkspace>(toiletController)};
    }
};

} // namespace Root::ToiletProduction
