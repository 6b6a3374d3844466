/*
 * Shows stars as they land, not as they are stored. Start takes the stored count and subscribes;
 * from then on a change sends off icons, and each callback moves one star from `_starsInFlight` to
 * `_starsCount` and redraws.
 */
#include "Root/UI/StarsCounterUIController.h"

#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Progress/StarsManager.h"
#include "Root/UI/ParticleEffectCreatorController.h"

namespace Root::UI {

using namespace Progress;

namespace {

int StoredStars() {
    return StarsManager::GetStarsCountByMap(MapsManager::CurrentMap().Id());
}

} // namespace

void StarsCounterUIController::UpdateUI() {
    const UpgradeLevel& reached = LevelsManager::HighestEarnedLevel(MapsManager::CurrentMap());
    levelText->SetText(std::to_string(reached.Number));
    if (reached.Number >= LevelsManager::GetCurrentMaxLevel()) {
        slider->SetValue(1);
        starsText->SetText("MAX");
        return;
    }
    // The reached number is also the index of the next level. With thresholds 10 and 30, 15 stars
    // fill (15 - 10) / (30 - 10) = 0.25 of the slider.
    const UpgradeLevel& next = MapsManager::CurrentMap().Levels()[reached.Number];
    starsText->SetText(fmt::format("{}/{}", _starsCount, next.StarsToOpen));
    slider->SetValue(float(_starsCount - reached.StarsToOpen) /
                     float(next.StarsToOpen - reached.StarsToOpen));
}

void StarsCounterUIController::Start() {
    _starsCount = StoredStars();
    UpdateUI();
    StarsManager::StarsCountChangeEvent().Add(this, &StarsCounterUIController::OnGlobalStarsCountChanged);
}

void StarsCounterUIController::OnGlobalStarsCountChanged() {
    // Icons already flying are subtracted, so none is sent twice: 12 stored, 7 counted and 3
    // flying leave 2.
    const int newStars = StoredStars() - _starsCount - _starsInFlight;
    if (newStars <= 0)
        return;
    _starsInFlight += newStars;
    UpdateUI();
    ParticleEffectCreatorController::Instance().Create("star", newStars, this, [this] {
        --_starsInFlight;
        ++_starsCount;
        UpdateUI();
    });
}

} // namespace Root::UI
