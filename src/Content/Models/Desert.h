#pragma once

#include "Content/Models/Palette.h"

/// Scenery of the desert. A variant may be any number. Countryside.h has its rocks, tufts and patches.
namespace Content::Models {

/// A tall cactus with arms, about 1.7 x 2.8.
MeshPtr Cactus(int variant = 0);
/// A low plant about 1 across: a flowering barrel cactus, a prickly pear or an agave.
MeshPtr Succulent(int variant = 0);
/// What can be walked over, about 0.7 across: pebbles, a small cactus or orange poppies.
MeshPtr DesertSprig(int variant = 0);
/// About 3.4 x 4.
MeshPtr PalmTree();
/// A bare, bleached tree, about 1.8 x 2.4.
MeshPtr DeadTree();
/// A banded table rock, about 7 x 4 x 6.
MeshPtr Mesa(int variant = 0);
/// A horned skull, 1 across.
MeshPtr CattleSkull();

/// A giant hot dog on a starred board: 3.8 x 5.6.
MeshPtr DinerSign();
/// 3 x 6.
MeshPtr WaterTower();
/// A wind pump on its mast, 2.2 x 5.6.
MeshPtr WindPump();
/// A silver caravan with an awning, lengthwise along X: 4.6 x 2.4 x 3.2.
MeshPtr Caravan();

} // namespace Content::Models
