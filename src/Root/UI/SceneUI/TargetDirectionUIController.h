#pragma once

#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

#include <memory>

namespace Root::UI::SceneUI {

/// Names the most urgent goal in the goal label, and points an arrow at it while it is off the screen.
class TargetDirectionUIController : public TarvexSdk::SceneSingleton<TargetDirectionUIController> {
public:
    struct TargetDirection {
        /// The key of whoever set it.
        std::string Type;
        std::string Text;
        Ref<SceneObject> Target;
        int Priority = 0;
        /// The key that the text is the translation of, if it is one.
        std::string TextKey;
    };
    using TargetPtr = std::shared_ptr<const TargetDirection>;

    /// A child of the controller. At an angle of 0 its artwork points to the left.
    Ref<SceneObject> arrow;

    /// In the order in which they were set.
    const std::vector<TargetPtr>& CurrentTargets() const { return _currentTargets; }
    /// The first of those with the highest priority, or none.
    TargetPtr ChosenTarget() const;
    bool IsBusy() const { return !_currentTargets.empty(); }

    /// Does nothing while a target of the type is set: to move a goal, clear it first.
    void SetTarget(SceneObject& target, std::string_view type, std::string_view text, int priority);
    /// The same with the translation of a key, which the label then keeps in the current language.
    void SetTranslatedTarget(SceneObject& target, std::string_view type, std::string_view textKey,
                             int priority);
    void ClearTarget(std::string_view type);
    /// Shows or hides the controller's children.
    void SetActive(bool isActive);

private:
    void Start() override { SetActive(false); }
    void Update() override;

    void Add(TargetDirection target);
    void PointAt(Vec3 worldPoint);

    std::vector<TargetPtr> _currentTargets;
    TargetPtr _targetDirection;
    bool _isActive = true;
};

} // namespace Root::UI::SceneUI
