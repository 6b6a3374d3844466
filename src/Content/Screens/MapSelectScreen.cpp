/*
 * Builds an overview of the maps as a small world of sprites far above the map, with a tile for
 * each entry of a table. Its own camera draws it, and presses reach the tiles through their
 * colliders by that same camera. A separate canvas holds the title and the close button. The
 * controller sits on an outer holder and has references to the hidden overview, the main screen
 * layer and the tiles. The overview starts hidden, and the controller has what it needs to swap it
 * with the main layer.
 */
#include "Content/Screens/MapSelectScreen.h"

#include "Content/Screens/PopUp.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Graphics/WorldText.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderPresses.h"
#include "Root/MapSelect/MapSelectCameraController.h"
#include "Root/MapSelect/MapSelectUIController.h"
#include "Root/Progress/MapsManager.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Content::Screens {

using namespace Root::MapSelect;
using TarvexSdk::Language::LanguageManager;

namespace {

/// Far above the lot, so that its camera sees nothing else.
constexpr Vec3 Site{0, 500, 0};
constexpr Vec2 OverviewSize{9, 15};
constexpr Vec2 TileSize{3.2f, 2.8f};

// The id does more than name the object: the pictures, the name's phrase and the lock's level are
// looked up by it. A new entry needs all of these.
struct Tile {
    const char* mapId;
    /// On its clearing in the overview. A tablet shows 6 by 8 around the middle.
    Vec2 place;
};
// Check the signs on a tile too when you move it. The second tile's "new" plate reaches 1.05 +
// 1.15 + 0.65 = 2.85 to the right, just within the 3 that a tablet shows.
constexpr Tile Tiles[] = {{"inception", {-1.05f, -2.05f}}, {"second_map", {1.05f, 1.15f}}};

/// What is added later covers what is there.
SceneObject& AddSprite(SceneObject& parent, std::string_view picture, Vec2 place, Vec2 size) {
    SceneObject& object = parent.AddChild(picture, {place, 0});
    object.Add<SpriteRenderer>(Picture::Load(picture), size);
    return object;
}

WorldText& AddText(SceneObject& parent, std::string text, float size, Vec2 box) {
    auto& label = parent.AddChild("Text").Add<WorldText>(std::move(text), size);
    label.box = box;
    return label;
}

// The text is sized from the plate. On a plate of 2.6 by 0.6 it is 0.276 high, in a box of 2.08 by
// 0.48.
SceneObject& AddPlate(SceneObject& parent, std::string_view picture, Vec2 place, Vec2 size,
                      std::string_view phrase) {
    SceneObject& plate = AddSprite(parent, picture, place, size);
    WorldText& label = AddText(plate, {}, size.y * 0.46f, size * 0.8f);
    // The key is copied into the lambda, because the phrase may view a temporary string, as
    // AddTile's does, and the lambda runs again long after that is gone. The font is asked for
    // each time as well, since it can differ between languages.
    const auto translate = [&label, key = std::string(phrase)] {
        label.style.font = LanguageManager::GetCustomFont();
        label.text = LanguageManager::GetTranslate(key).value_or("");
    };
    // The event only tells of later changes, so the first text is set here.
    translate();
    LanguageManager::LanguageChangeEvent().Add(&label, translate);
    return plate;
}

/// Goes up and down over the place where it starts.
class Bobbing : public Component {
    void Start() override {
        // The height is read when the object starts. A sign at 1.3 goes up to 1.44 in 0.6 seconds
        // and back in the same time, measured within its tile.
        Tweens::MoveY(GetObject(), GetObject().LocalPosition().y + 0.14f, 0.6f, Space::Local)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, Loop::Yoyo);
    }
};

/// A padlock, and the level that opens it.
SceneObject& AddLock(SceneObject& tile, int level) {
    // The star and the number are children of the lock, so they show and hide with it.
    SceneObject& lock = AddSprite(tile, "Ui/Lock", {0, 0.15f}, {1.15f, 1.15f});
    AddText(AddSprite(lock, "Ui/Star", {0.48f, -0.4f}, {0.72f, 0.72f}), std::to_string(level), 0.3f, {});
    return lock;
}

MapItemController& AddTile(SceneObject& parent, const Tile& tile) {
    // A little nearer to the camera, which looks from -10, than the background at 0.
    SceneObject& object = parent.AddChild(tile.mapId, {tile.place, -0.1f});
    // This box is what a press hits, as the sprites have no colliders.
    object.Add<Collider>().SetBox({TileSize, 0.1f}).SetTrigger(true);
    auto& item = object.Add<MapItemController>();
    // Set before the rest, which builds its names from it: "inception" gives "Maps/inception" and
    // "Maps/inception-closed".
    item.mapId = tile.mapId;
    item.openImage = AddSprite(object, "Maps/" + item.mapId, {}, TileSize);
    item.closeImage = AddSprite(object, "Maps/" + item.mapId + "-closed", {}, TileSize);
    AddPlate(object, "Maps/NamePlate", {0, -1.3f}, {2.6f, 0.6f}, "map-select." + item.mapId);
    // The result is used unchecked, so each id in the table must be one that MapsManager knows.
    item.lockIndicator = AddLock(object, Root::Progress::MapsManager::FindMap(item.mapId)->OpenOnMapLevel);
    item.youHereIndicator = AddSprite(object, "Ui/Pin", {0, 1.3f}, {0.9f, 0.9f});
    item.newIndicator = AddPlate(object, "Maps/NewPlate", {1.15f, 1.3f}, {1.3f, 0.6f}, "map-select.new");
    item.youHereIndicator->Add<Bobbing>();
    item.newIndicator->Add<Bobbing>();
    return item;
}

Camera& AddOverviewCamera(SceneObject& screen, SpriteRenderer& background) {
    SceneObject& eye = screen.AddChild("Camera", {0, 0, -10});
    auto& camera = eye.Add<Camera>();
    // Camera::Main must go on giving the map's own camera, which MainCameraLink asks for.
    camera.isMain = false;
    // The sprites lie about 10 away from the eye, halfway to the far clip.
    camera.lens = {.orthographic = true, .farClip = 20};
    camera.background = Models::Palette::Sky;
    auto& controller = eye.Add<MapSelectCameraController>();
    controller.camera = camera;
    controller.background = background;
    // Taken from the controller's own width, so that the speed follows when that width changes.
    controller.scrollSpeed = controller.desiredCameraWidth;
    return camera;
}

void AddFrame(SceneObject& screen) {
    auto& canvas = screen.AddChild("Frame").Add<Canvas>();
    canvas.sortOrder = -1;
    Label& title = AddRibbon(canvas, At(Anchor::Top, {0, -120}, {520, 136}), Theme::Plain);
    TarvexSdk::Language::ShowPhrase(title, "map-select.title");
    canvas.GetObject().Add<MapSelectUIController>().closeButton = AddCloseButton(canvas, {-104, -120});
}

/// The screens are built before the scene has its camera.
class MainCameraLink : public Component {
    void Awake() override { Get<MapSelectController>().mainCamera = Camera::Main(); }
};

} // namespace

void AddMapSelectScreen(SceneObject& parent, SceneObject& mainUi) {
    SceneObject& holder = parent.AddChild("MapSelect", Site);
    // Only this inner object is hidden. The controller and the camera link sit on the holder, so
    // they can wake while the overview is out of sight.
    SceneObject& screen = holder.AddChild("Overview").SetActive(false);
    auto& controller = holder.Add<MapSelectController>();
    controller.root = screen;
    controller.mainUi = mainUi;
    holder.Add<MainCameraLink>();

    auto& background = AddSprite(screen, "Maps/Overview", {}, OverviewSize).Get<SpriteRenderer>();
    // Behind the tiles' sprites, which keep the default order.
    background.order = -1;
    for (const Tile& tile : Tiles)
        controller.mapItems.emplace_back(AddTile(screen, tile));

    // Under the screen's own frame, which in turn lies under the map's pop-ups.
    auto& presses = screen.Add<ColliderPresses>();
    presses.camera = AddOverviewCamera(screen, background);
    presses.sortOrder = -2;
    AddFrame(screen);
}

} // namespace Content::Screens
