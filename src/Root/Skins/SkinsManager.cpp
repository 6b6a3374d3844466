/*
 * Keeps the skin list and the worn and previewed skins in one shared State, and announces each
 * change through an event. Each change is stored before its event is raised, because listeners
 * such as the cards take no argument and read the state back from here.
 */
#include "Root/Skins/SkinsManager.h"

#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Skins {

namespace {

struct State {
    std::vector<SkinPtr> PlayerSkins;
    SkinPtr CurrentPlayerSkin;
    SkinPtr CurrentDemoSkin;
    Event<const SkinPtr&> ChangeDemoSkinEvent;
    Event<const SkinPtr&> ChangePlayerSkinEvent;
    Event<const SkinPtr&> BuySkinEvent;
};

} // namespace

std::vector<SkinPtr>& SkinsManager::PlayerSkins() {
    return Slot<State>().PlayerSkins;
}

const SkinPtr& SkinsManager::CurrentPlayerSkin() {
    return Slot<State>().CurrentPlayerSkin;
}

const SkinPtr& SkinsManager::CurrentDemoSkin() {
    return Slot<State>().CurrentDemoSkin;
}

Event<const SkinPtr&>& SkinsManager::ChangeDemoSkinEvent() {
    return Slot<State>().ChangeDemoSkinEvent;
}

Event<const SkinPtr&>& SkinsManager::ChangePlayerSkinEvent() {
    return Slot<State>().ChangePlayerSkinEvent;
}

Event<const SkinPtr&>& SkinsManager::BuySkinEvent() {
    return Slot<State>().BuySkinEvent;
}

// The skin must not be null. For an id of "red" the progress key is "x_skin_red".
void SkinsManager::BuySkin(const SkinPtr& skin) {
    skin->isUnlocked = true;
    TarvexSdk::Progress::ProgressManager::SetInt("x_skin_" + skin->id, 1);
    BuySkinEvent().Raise(skin);
}

// Neither checks that the skin is open nor saves the choice; SkinItemUIController::PutOn makes the
// check before it calls.
void SkinsManager::ChangePlayerSkin(const SkinPtr& skin) {
    Slot<State>().CurrentPlayerSkin = skin;
    ChangePlayerSkinEvent().Raise(skin);
}

void SkinsManager::ChangeDemoSkin(const SkinPtr& skin) {
    Slot<State>().CurrentDemoSkin = skin;
    ChangeDemoSkinEvent().Raise(skin);
}

} // namespace Root::Skins
