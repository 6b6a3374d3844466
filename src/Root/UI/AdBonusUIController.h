#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Label.h"
#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// The pop-up through which ad islands and notification cards make their offers.
class AdBonusUIController : public TarvexSdk::SceneSingleton<AdBonusUIController> {
public:
    static constexpr const char* IslandMoneyType = "AdIsland_Money";
    static constexpr const char* NotificationMoneyType = "AdNotification_Money";

    struct ContentStyle {
        std::string type;
        Ref<SceneObject> content;
    };

    std::vector<ContentStyle> contentStyles;
    std::vector<Ref<Label>> moneyCountText;
    /// Appears two seconds into a paid offer. A free one cannot be declined.
    Ref<Button> closeButton;
    std::vector<Ref<Button>> watchButtons;
    std::vector<Ref<Button>> freeButtons;
    std::vector<Ref<SceneObject>> disableIfFree;

    /// The value is only shown, and only for money: the action grants the offer. An offer that is open ends
    /// first, but an ad that has been watched for it is still rewarded with it.
    void Show(bool isFree, std::string type, double value, std::function<void()> applyEffectAction);
    /// Gives up an ad that has not come yet.
    void Close();
    bool IsOpen() const { return GetObject().IsActiveSelf(); }

private:
    void Start() override;
    void ShowButtons(bool isFree);
    void ShowContent(double value);
    Task<> ShowCloseButtonLater();
    void OnFreeClick();
    void OnWatchClick();
    void OnCloseClick();

    CancellationTokenSource _cancellationTokenSource;
    std::string _type;
    std::function<void()> _applyEffectAction;
    bool _inProgress = false;
    TaskHandle _closeButtonWait;
};

} // namespace Root::UI
