#pragma once

#include "Content/Templates/Structure.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/GasProduction/GasTankHelperController.h"

namespace Content::Templates {

/// What a scene with pumps holds once: the managers of the pumps, of the fuel and of the hoses.
Root::GasProduction::GasPumpManagementController& AddFuelManagers(SceneObject& parent);

struct Pump {
    Structure structure;
    Root::GasProduction::GasPumpController& controller;
};

/// A pump, sold east of its island. Its car stops on `carPoint` and heads +X, and the pump stands to
/// the north of it. It has one to three fuels. The structure's id is also that of its money pile.
Pump AddPump(SceneObject& parent, const std::string& structureId, int number, Vec3 carPoint,
             const std::vector<Models::Fuel>& fuels, Setting setting);

struct Tank {
    Structure structure;
    Root::GasProduction::GasTankHelperController& helper;
    /// Of the tanker's nozzle.
    Root::GasProduction::GasPumpHolderController& holder;
};

/// The structure "gas-tank-1" and the tanker that fills it, which lies along X. Both are served from the
/// south, and need 5.5 of free ground there.
Tank AddTank(SceneObject& parent, Vec3 tankPosition, Vec3 tankerPosition, Setting setting);

} // namespace Content::Templates
