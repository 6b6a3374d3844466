#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/ScrollView.h"
#include "Root/Skins/PlayerSkin.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::Skins {

class SkinItemUIController;

/// The carousel of skins. It comes to rest with a card in the middle, and names that skin and its bonuses.
/// Nothing in the game opens it.
class SkinsUIController : public TarvexSdk::SceneSingleton<SkinsUIController> {
public:
    Ref<Button> closeButton;
    Ref<ScrollView> scrollView;
    /// The parent of the cards.
    Ref<SceneObject> content;
    Template skinTemplate;
    Template statTemplate;
    Ref<SceneObject> statsContainer;
    Ref<Label> nameText;

    void Show();
    void OnCloseButtonClick();
    void OnDrag();
    void EndDrag();
    /// The scroll position at which that card is in the middle.
    static float GetNormalizedPosition(int itemIndex, int totalItems);

private:
    struct WrappedSkin {
        SkinPtr Skin;
        Ref<SkinItemUIController> UIController;
        float NormalizedPosition;
    };

    void Start() override;
    void Update() override;
    void BuildCards();
    void HandOutToken();
    void ChangeActiveSkin(const WrappedSkin& record);
    void SnapTo(float normalizedPosition);
    const WrappedSkin& NearestSkin() const;

    /// Filled once, so that `_activeSkin` may point into it.
    std::vector<WrappedSkin> _wrappedSkins;
    const WrappedSkin* _activeSkin = nullptr;
    bool _needToSnap = false;
    bool _isScrolling = false;
    CancellationTokenSource _cancellationTokenSource;
};

} // namespace Root::Skins
