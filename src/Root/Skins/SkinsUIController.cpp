/*
 * Drives the carousel: each frame it finds the card nearest to the scroll position and makes it
 * the active one, with its name, preview and bonus rows. Once a drag or fling has slowed down, it
 * scrolls that card to the middle. Cards are built once at the start, and each opening gives them
 * a fresh token that closing cancels, along with the ads asked for under it.
 */
#include "Root/Skins/SkinsUIController.h"

#include "Root/Skins/SkinItemUIController.h"
#include "Root/Skins/SkinStatsItemUIController.h"
#include "Root/Skins/SkinsManager.h"
#include "Root/UI/DestroyChildren.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Root::Skins {

namespace {
/// A fling is left to glide while it is faster than this.
constexpr float GlideSpeed = 50;
constexpr float SnapTime = 0.2f;
} // namespace

void SkinsUIController::Show() {
    // Only a real opening gets a new source. Calling this while the carousel is open keeps the
    // token that a running ad request holds.
    if (!GetObject().IsActiveSelf())
        _cancellationTokenSource = {};
    GetObject().SetActive(true);
    scrollView->SetNormalizedPosition(0);
    HandOutToken();
}

void SkinsUIController::OnCloseButtonClick() {
    GetObject().SetActive(false);
    _cancellationTokenSource.Cancel();
}

void SkinsUIController::OnDrag() {
    Log::Info("Start drag");
    _isScrolling = true;
}

void SkinsUIController::EndDrag() {
    Log::Info("End drag");
    _isScrolling = false;
    // Also a drag that was never fast must not leave the carousel between two cards.
    _needToSnap = true;
}

// Spreads the cards evenly over 0 to 1: of five cards, index 2 sits at 2 / 4 = 0.5. Fewer than two
// give 0, which avoids dividing by zero.
float SkinsUIController::GetNormalizedPosition(int itemIndex, int totalItems) {
    return totalItems < 2 ? 0 : float(itemIndex) / float(totalItems - 1);
}

void SkinsUIController::Start() {
    closeButton->onClick.Add(this, &SkinsUIController::OnCloseButtonClick);
    BuildCards();
    // The first opening comes before the start, when there are no cards yet.
    HandOutToken();
    scrollView->SetNormalizedPosition(0);
    if (!_wrappedSkins.empty())
        ChangeActiveSkin(_wrappedSkins.front());
}

void SkinsUIController::Update() {
    if (_wrappedSkins.empty())
        return;
    const WrappedSkin& nearest = NearestSkin();
    if (&nearest != _activeSkin)
        ChangeActiveSkin(nearest);
    // A snap still under way would pull against the finger.
    if (_isScrolling)
        Tweens::Kill(*scrollView);

    // A fast glide only notes that a snap is due. The snap itself waits until the speed is 50 or
    // less and no drag is going on.
    if (Length(scrollView->velocity) > GlideSpeed)
        _needToSnap = true;
    else if (_needToSnap && !_isScrolling)
        SnapTo(nearest.NormalizedPosition);
}

void SkinsUIController::BuildCards() {
    UI::DestroyChildren(*content);
    // A copy, so that sorting leaves the manager's own list as it was. Skins of equal order keep
    // their listed sequence.
    std::vector<SkinPtr> skins = SkinsManager::PlayerSkins();
    std::ranges::stable_sort(skins, {}, &PlayerSkin::orderInStore);
    for (const SkinPtr& skin : skins) {
        const float position = GetNormalizedPosition(int(_wrappedSkins.size()), int(skins.size()));
        auto& card = skinTemplate.Copy(*content).Get<SkinItemUIController>();
        _wrappedSkins.push_back({skin, card, position});
        // The active skin is looked up at the click, not when the card is built, as none is set
        // yet at that point.
        card.Init(skin, [this, skin, position] {
            if (skin != _activeSkin->Skin)
                SnapTo(position);
        });
    }
}

void SkinsUIController::HandOutToken() {
    for (const WrappedSkin& record : _wrappedSkins)
        record.UIController->SetCancellationToken(_cancellationTokenSource.Token());
}

// The address of the record is kept, so it must be an element of _wrappedSkins and not a
// temporary.
void SkinsUIController::ChangeActiveSkin(const WrappedSkin& record) {
    _activeSkin = &record;
    TarvexSdk::Language::ShowPhrase(*nameText, "skins." + record.Skin->id);
    SkinsManager::ChangeDemoSkin(record.Skin);
    UI::DestroyChildren(*statsContainer);
    for (const SkinBoost& boost : record.Skin->boosts)
        statTemplate.Copy(*statsContainer).Get<SkinStatsItemUIController>().Init(boost.type, boost.value);
}

void SkinsUIController::SnapTo(float normalizedPosition) {
    // Leftover speed would carry the view on and, above the glide limit, ask for another snap.
    scrollView->velocity = {0, 0};
    _needToSnap = false;
    scrollView->ScrollTo(normalizedPosition, SnapTime);
}

// Needs at least one card, as the result is dereferenced unchecked; Update returns early without
// any. Of two equally near cards the earlier wins.
const SkinsUIController::WrappedSkin& SkinsUIController::NearestSkin() const {
    const float position = scrollView->NormalizedPosition();
    return *std::ranges::min_element(_wrappedSkins, {}, [&](const WrappedSkin& record) {
        return std::abs(record.NormalizedPosition - position);
    });
}

} // namespace Root::Skins
