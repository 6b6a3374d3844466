#pragma once

namespace Content::Models {

/// Builds the meshes that take longest, so that no frame has to when the first of them is wanted. It touches
/// nothing of the engine, so any thread may call it. Later calls cost nothing.
void BuildPeopleAndCars();

} // namespace Content::Models
