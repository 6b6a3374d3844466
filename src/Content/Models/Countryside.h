#pragma once

#include "Content/Models/Palette.h"

/// Scenery of the green country. A variant may be any number; turn and scale the copies to vary them more.
namespace Content::Models {

/// A leafy tree, about 2.6 x 3.6: green, light green, with apples, in blossom or golden.
MeshPtr Tree(int variant = 0);
/// About 2.2 x 4.
MeshPtr PineTree(int variant = 0);
/// About 1.5 x 0.9; every third has berries.
MeshPtr Bush(int variant = 0);
/// A clump about 1 across, in one of four colours.
MeshPtr Flowers(int variant = 0);
/// A tuft about 0.5 across: green, or dry in the desert.
MeshPtr GrassTuft(Setting setting);
/// A boulder with a pebble, about 1.5 x 0.8: grey, or red in the desert.
MeshPtr Rock(Setting setting, int variant = 0);

/// A round bale on its side, 1.2 x 1.3.
MeshPtr HayBale();
/// Furrows with cabbages, pumpkins or wheat: 5 x 4.
MeshPtr CropField(int variant = 0);
/// A pond with reeds and a duck, about 5.5 x 4.
MeshPtr Pond();
/// A red barn with its silo: 7.5 x 5 x 5.5.
MeshPtr Barn();
/// A cow and a sheep, which face +Z: 2 and 1.3 long.
MeshPtr Cow();
MeshPtr Sheep();

} // namespace Content::Models
