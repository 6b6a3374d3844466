#include "Content/Models/Stock.h"

#include "Content/Models/People.h"
#include "Content/Models/Vehicles.h"

namespace Content::Models {

void BuildPeopleAndCars() {
    // The first call for one variant builds them all.
    PartsOf(Person::Player);
    CarShell(CarBody::Saloon, 0);
    CarWheel();
}

} // namespace Content::Models
