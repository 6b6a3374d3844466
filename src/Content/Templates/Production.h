#pragma once

#include "Content/Templates/Parts.h"
#include "Root/Production/InteractionPointController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/Production/ProducerFixed.h"
#include "Root/Production/ProducerGrid.h"
#include "Root/Production/StackerController.h"
#include "Root/Production/TrashController.h"

namespace Content::Templates {

/// A grid of that many columns and rows of an `Item`, whose lowest layer lies on `position`.
Root::Production::ProducerGrid& AddItemGrid(SceneObject& parent, Vec3 position, Template item, Vec3 itemSize,
                                            glm::ivec2 gridSize, int capacity);

/// Places, local to the parent, that fill in the order given. `item` is only needed to produce there.
Root::Production::ProducerFixed& AddItemPlaces(SceneObject& parent, std::vector<Vec3> places, Template item);

/// Gives the object a trigger in which the player and workers are handed the producer's items.
void AddDispenser(SceneObject& object, Vec2 size, Root::Production::Producer& producer, std::string itemType);

/// Gives the object a trigger in which items are taken from whoever may give them, and laid into the
/// producer.
Root::Production::StackerController& AddStacker(SceneObject& object, Vec2 size,
                                                Root::Production::Producer& producer, std::string itemType);

/// Workers walk to a producer's own object. This moves it to a spot on the floor, local to its parent, and
/// leaves the places of its items where they are.
void ServeFrom(Root::Production::ProducerGrid& producer, Vec3 spot);
void ServeFrom(Root::Production::ProducerFixed& producer, Vec3 spot);

/// Corners on the floor that show where items are picked up or put down, 1.6 x 1.2 unless scaled.
SceneObject& AddHandOverMark(SceneObject& parent, Vec3 position = {});

/// A place of 1.6 x 1.4 where banknotes pile up. The id is part of the save. A banknote is worth
/// `banknoteValue`: the less, the sooner a pile looks like one.
Root::Production::MoneyProducerController& AddMoneyPile(SceneObject& parent, Vec3 position, std::string id,
                                                        Setting setting, int banknoteValue = 5);

/// A place of 1.02 x 0.9 where banknotes of 5 pile up in two stacks, for a station with little ground to
/// spare.
Root::Production::MoneyProducerController& AddNarrowMoneyPile(SceneObject& parent, Vec3 position,
                                                              std::string id, Setting setting);

/// A ring with footprints, 1.4 across, that lights up under the player. Its trigger is on its own object.
Root::Production::InteractionPointController& AddInteractionPoint(SceneObject& parent, Vec3 position);

/// A bin that serves whoever is within 1.3 of its middle. Its marker is four corners on the ground around it.
Root::Production::TrashController& AddBin(SceneObject& parent, Vec3 position, float yaw = 0);

} // namespace Content::Templates
