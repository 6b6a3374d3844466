#pragma once

#include "Root/Prelude.h"
#include "Root/Progress/BaseMap.h"

namespace Root::MapSelect {

/// The tile of one map. A quick tap on it goes there, unless the map is locked.
class MapItemController : public Component {
public:
    Ref<SceneObject> lockIndicator;
    Ref<SceneObject> youHereIndicator;
    Ref<SceneObject> newIndicator;
    Ref<SceneObject> openImage;
    Ref<SceneObject> closeImage;
    std::string mapId;

    void UpdateState();

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    /// Throws `InvalidOperationError` when no map has the id.
    Progress::BaseMap& Map();
    bool IsCurrent();

    std::optional<UtcTime> _lastClickTime;
    Progress::BaseMap* _map = nullptr;
};

} // namespace Root::MapSelect
