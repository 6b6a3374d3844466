#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Root/Prelude.h"
#include "Root/ToSdk/AchievementsManager.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

#include <queue>

namespace Root::ToSdk {

/// The toast that shows completed achievements, one at a time.
class AchievementsUIController : public TarvexSdk::SceneSingleton<AchievementsUIController> {
public:
    /// Its trigger "Show" plays the toast.
    Ref<Animator> animator;
    Ref<Label> achievementName;
    Ref<Label> achievementDescription;
    Ref<Image> achievementIcon;

    void AddToShowQueue(const Achievement& achievement);
    /// For the toast's animation to call when it has finished.
    void OnShowAchievementComplete();

private:
    void ShowNext();

    std::queue<Achievement> _showQueue;
    bool _isShowing = false;
};

} // namespace Root::ToSdk
