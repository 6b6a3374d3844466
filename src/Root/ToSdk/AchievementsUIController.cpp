/*
 * Shows completed achievements one after another on a single toast. New ones join a queue, and
 * ShowNext takes the front one only while no toast is up. The animation has to call
 * OnShowAchievementComplete at its end, or the rest of the queue keeps waiting.
 */
#include "Root/ToSdk/AchievementsUIController.h"

#include "Root/Audio/SoundCategories.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Root::ToSdk {

using TarvexSdk::Language::ShowPhrase;

void AchievementsUIController::AddToShowQueue(const Achievement& achievement) {
    _showQueue.push(achievement);
    ShowNext();
}

void AchievementsUIController::OnShowAchievementComplete() {
    _isShowing = false;
    ShowNext();
}

void AchievementsUIController::ShowNext() {
    if (_isShowing || _showQueue.empty())
        return;
    // Moved out before the pop, which destroys the front element.
    const Achievement next = std::move(_showQueue.front());
    _showQueue.pop();
    _isShowing = true;
    animator->SetTrigger("Show");
    ShowPhrase(*achievementName, "achievements." + next.Id + ".name");
    ShowPhrase(*achievementDescription, "achievements." + next.Id + ".description");
    achievementIcon->picture =
        Picture::Load("Achievements/" + (next.IconNameOverride.empty() ? next.Id : next.IconNameOverride));
    TarvexSdk::Audio::AudioManager::PlaySound(SoundCategories::Achievement);
}

} // namespace Root::ToSdk
