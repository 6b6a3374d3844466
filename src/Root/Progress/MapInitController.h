#pragma once

#include "Root/Prelude.h"

namespace Root::Progress {

/// Brings the progression up on the first visit of the loader scene, and loads the current map.
class MapInitController : public Component {
public:
    /// Restores maps, structures, levels and what can be bought, without loading a scene.
    static void RestoreProgress();
    /// False until the first visit of the loader scene: no map has a level or stars before that.
    static bool IsInitialized();

    void Init();

private:
    void Awake() override;
    void Update() override;

    static Task<> LoadNextScene();
};

} // namespace Root::Progress
