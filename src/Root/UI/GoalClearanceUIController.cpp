#include "Root/UI/GoalClearanceUIController.h"

#include "Engine/Core/Launch.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Root/Camera/CameraManager.h"
#include "Root/Character/Player.h"
#include "Root/UI/GiveWay.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Root/UI/SlideRoom.h"

namespace Root::UI {

namespace {

constexpr double ReturnDelay = 0.4;
constexpr double MeasureSeconds = 0.1;

Rect Grown(const Rect& rect, Vec2 by) {
    return Rect::At(rect.Min() - by, rect.Size() + 2.f * by);
}

/// The box on the screen around a square of ground and what stands on it, up to the target's height. None
/// when part of it is behind the camera.
std::optional<Rect> SeenAround(Vec3 target, float radius) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    Vec2 least(INFINITY), most(-INFINITY);
    for (const float x : {-radius, radius})
        for (const float z : {-radius, radius})
            for (const float y : {0.f, target.y}) {
                const Vec3 seen = camera.WorldToScreen(Vec3(target.x + x, y, target.z + z));
                if (seen.z <= 0)
                    return std::nullopt;
                least = glm::min(least, Vec2(seen));
                most = glm::max(most, Vec2(seen));
            }
    return Rect::At(least, most - least);
}

/// The box on the screen around a body of the world; none when part of it is behind the camera.
std::optional<Rect> SeenAround(const Bounds& body) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    Vec2 least(INFINITY), most(-INFINITY);
    for (const float x : {body.min.x, body.max.x})
        for (const float y : {body.min.y, body.max.y})
            for (const float z : {body.min.z, body.max.z}) {
                const Vec3 seen = camera.WorldToScreen(Vec3(x, y, z));
                if (seen.z <= 0)
                    return std::nullopt;
                least = glm::min(least, Vec2(seen));
                most = glm::max(most, Vec2(seen));
            }
    return Rect::At(least, most - least);
}

/// Whether the two share more than a pixel.
bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 least = glm::max(a.Min(), b.Min()), most = glm::min(a.Max(), b.Max());
    return most.x - least.x > 1 && most.y - least.y > 1;
}

/// Where an object of the canvas is at its full size, leaving out the springs and pulses of its own scale,
/// and the screen pixels to a unit of its parent.
std::pair<Rect, float> FullSize(const SceneObject& object) {
    const Placement place = Placement::Of(object);
    const Rect bounds = place.toScreen.Around(place.rect);
    const Vec2 own = Vec2(object.LocalScale());
    if (own.x <= 0 || own.y <= 0 || place.rect.width <= 0)
        return {bounds, 0};
    const Vec2 pivot = place.toScreen.origin;
    const Rect full = Rect::At(pivot + (bounds.Min() - pivot) / own, bounds.Size() / own);
    return {full, full.width / place.rect.width};
}

/// A rectangle seen along an element's line, in pixels: `along` grows the way that it goes aside, and
/// `across` is the other axis.
struct OnLine {
    float along0, along1, across0, across1;

    OnLine(const Rect& rect, Vec2 away) {
        const int axis = away.x != 0 ? 0 : 1;
        const float sign = away[axis] > 0 ? 1.f : -1.f;
        const float from = rect.Min()[axis] * sign, to = rect.Max()[axis] * sign;
        along0 = std::min(from, to);
        along1 = std::max(from, to);
        across0 = rect.Min()[1 - axis];
        across1 = rect.Max()[1 - axis];
    }

    /// Whether sliding along the line can bring the two together.
    bool CanMeet(const OnLine& other) const { return across0 < other.across1 && other.across0 < across1; }
};

} // namespace

void GoalClearanceUIController::Start() {
    for (const WrappedElement& element : elements) {
        SceneObject& object = element.rect->GetObject();
        CanvasGroup* group = object.Find<CanvasGroup>();
        _moved.push_back(
            {.home = element.rect->AnchoredPosition(), .group = group ? *group : object.Add<CanvasGroup>()});
    }
    if (goalLabel)
        _words.home = goalLabel->GetObject().Parent()->Get<RectTransform>().AnchoredPosition();
    Camera::CameraManager::CameraUpdatePositionEvent().Add(this, &GoalClearanceUIController::Clear);
}

std::vector<Rect> GoalClearanceUIController::GoalFootprint() const {
    const auto* guide = SceneUI::TargetDirectionUIController::Find();
    if (!guide || !Engine::Camera::Main())
        return {};
    const auto chosen = guide->ChosenTarget();
    if (!chosen || !chosen->Target)
        return {};
    std::vector<Rect> parts;
    if (const auto around = SeenAround(chosen->Target->Position(), markRadius))
        parts.push_back(*around);
    if (guide->arrow && guide->arrow->IsActive())
        for (const RectTransform* part : guide->arrow->FindAllInChildren<RectTransform>())
            if (part->ScreenBounds().width > 0)
                parts.push_back(part->ScreenBounds());
    return parts;
}

void GoalClearanceUIController::Clear() {
    std::vector<Rect> goal = GoalFootprint();
    for (Rect& part : goal)
        part = Grown(part, Vec2(gap));
    ClearWorldLabels(goal);
    ClearWords(goal);
    const auto isAtHome = [](const Moved& moved) { return moved.shift == 0 && !moved.isHidden; };
    if (goal.empty() && std::ranges::all_of(_moved, isAtHome))
        return;
    // Laying the elements out costs more than all the rest, and their places only change when offers come or
    // go. So they are measured now and then, and at once when one of them shows or goes, or gains or loses a
    // card or a badge, which may also move the others of its column: else the new card could show over the
    // goal until the next time.
    bool isChanged = Clock::Time() - _measuredAt >= MeasureSeconds;
    for (std::size_t i = 0; i < elements.size() && i < _moved.size(); ++i)
        if (elements[i].rect) {
            const SceneObject& object = elements[i].rect->GetObject();
            const std::size_t shown =
                object.IsActive() ? 1 + std::ranges::count_if(object.Children(), &SceneObject::IsActive) : 0;
            isChanged |= std::exchange(_moved[i].shownChildren, shown) != shown;
        }
    if (isChanged) {
        _measuredAt = Clock::Time();
        for (std::size_t i = 0; i < elements.size() && i < _moved.size(); ++i)
            if (elements[i].rect && elements[i].rect->GetObject().IsActive())
                Measure(elements[i], _moved[i]);
    }
    MeasureGoalText();
    for (std::size_t i = 0; i < elements.size() && i < _moved.size(); ++i) {
        const WrappedElement& element = elements[i];
        Moved& moved = _moved[i];
        if (!element.rect)
            continue;
        if (!IsShown(i)) {
            // What is not shown, or takes no room, as an empty list, waits at home in sight for when it is.
            if (!isAtHome(moved))
                Place(element, moved, 0), Hide(moved, false);
            continue;
        }
        Follow(element, moved, RoomFor(i, goal));
    }
}

bool GoalClearanceUIController::IsShown(std::size_t index) const {
    const Moved& moved = _moved[index];
    return elements[index].rect && elements[index].rect->GetObject().IsActive() && moved.scale > 0 &&
           moved.homeBounds.width > 0 && moved.homeBounds.height > 0;
}

void GoalClearanceUIController::Measure(const WrappedElement& element, Moved& moved) const {
    const auto [bounds, scale] = FullSize(element.rect->GetObject());
    moved.scale = scale;
    moved.homeBounds = bounds;
    moved.homeBounds.x -= element.away.x * moved.shift;
    moved.homeBounds.y -= element.away.y * moved.shift;
}

void GoalClearanceUIController::MeasureGoalText() {
    if (Clock::Time() - _textMeasuredAt < MeasureSeconds)
        return;
    _textMeasuredAt = Clock::Time();
    _text.reset();
    if (!goalLabel || !goalLabel->GetObject().IsActive() || goalLabel->GetText().empty())
        return;
    const auto [text, scale] = FullSize(goalLabel->GetObject());
    const Vec2 plate = goalLabel->plate ? goalLabel->plate->padding * scale : Vec2(0);
    _text = Grown(text, plate + gap);
}

SlideRoom GoalClearanceUIController::RoomFor(std::size_t index, const std::vector<Rect>& goal) const {
    const Vec2 away = elements[index].away;
    const OnLine home(_moved[index].homeBounds, away);
    const OnLine screen(ScreenRect(), away);
    float least = screen.along0 - home.along0, most = screen.along1 - home.along1;
    // It never jumps over another element, nor over the goal's text.
    const auto keepBefore = [&](const Rect& rect) {
        const OnLine other(rect, away);
        if (!home.CanMeet(other))
            return;
        if (other.along0 >= home.along1)
            most = std::min(most, other.along0 - home.along1);
        else if (other.along1 <= home.along0)
            least = std::max(least, other.along1 - home.along0);
    };
    for (std::size_t i = 0; i < elements.size() && i < _moved.size(); ++i)
        if (i != index && IsShown(i))
            keepBefore(_moved[i].homeBounds);
    if (_text)
        keepBefore(*_text);

    SlideRoom room(least, most);
    for (const Rect& part : goal) {
        const OnLine other(part, away);
        if (home.CanMeet(other))
            room.Block(other.along0 - home.along1, other.along1 - home.along0);
    }
    return room;
}

void GoalClearanceUIController::Follow(const WrappedElement& element, Moved& moved, const SlideRoom& room) {
    const std::optional<float> nearHome = room.Nearest(0);
    if (!nearHome) {
        moved.clearSeconds = 0;
        return Hide(moved, true);
    }
    if (moved.isHidden) {
        // Out of sight, it waits a moment before it comes back, so that a goal that passes by does not make
        // it flicker.
        moved.clearSeconds += Clock::Delta();
        if (moved.clearSeconds > ReturnDelay)
            Place(element, moved, *nearHome), Hide(moved, false);
        return;
    }
    if (!room.Joins(moved.shift, moved.shift)) {
        // A place that now covers the goal is left at once: for home, once the goal has passed it, else for
        // the nearest free place. Pushed on from one place to the next, it would run ahead of a goal that
        // sweeps along its line, as when the camera glides back from a look, far from home.
        moved.clearSeconds = 0;
        return Place(element, moved, *nearHome == 0 ? 0 : *room.Nearest(moved.shift));
    }
    if (*nearHome == moved.shift) {
        moved.clearSeconds = 0;
        return;
    }
    moved.clearSeconds += Clock::Delta();
    if (moved.clearSeconds <= ReturnDelay)
        return;
    // On the way home it never slides across the goal: where the goal lies between, it jumps at once.
    if (room.Joins(moved.shift, *nearHome))
        Place(element, moved,
              MoveTowards(moved.shift, *nearHome, returnSpeed * moved.scale * Clock::Delta()));
    else
        Place(element, moved, *nearHome);
}

void GoalClearanceUIController::Place(const WrappedElement& element, Moved& moved, float shift) const {
    if (shift == moved.shift)
        return;
    moved.shift = shift;
    element.rect->SetAnchoredPosition(moved.home +
                                      element.away * (moved.scale > 0 ? shift / moved.scale : 0));
}

void GoalClearanceUIController::Hide(Moved& moved, bool isHidden) const {
    if (std::exchange(moved.isHidden, isHidden) == isHidden || !moved.group)
        return;
    Tweens::Kill(*moved.group);
    moved.group->takesPresses = !isHidden;
    if (isHidden)
        moved.group->alpha = 0;
    else
        moved.group->Fade(1, fadeInSeconds);
}

std::optional<Rect> GoalClearanceUIController::PlayerSeen() {
    if (!_playerBody)
        if (const auto* player = Scenes::FindFirst<Character::Player>())
            if (Collider* body = player->GetObject().Find<Collider>())
                _playerBody = *body;
    if (!_playerBody)
        return std::nullopt;
    const auto around = SeenAround(_playerBody->Bounds());
    return around ? std::optional(Grown(*around, Vec2(gap))) : std::nullopt;
}

void GoalClearanceUIController::ClearWorldLabels(const std::vector<Rect>& goal) {
    if (!worldLabels)
        return;
    // Finding and measuring them walks every widget over the world, so it is done now and then: as they
    // take longer than that to fade, one gives way about as soon as it would cover the goal.
    if (Clock::Time() - _labelsCheckedAt < MeasureSeconds)
        return;
    _labelsCheckedAt = Clock::Time();
    // They give way to the character too, who would otherwise be lost behind a sign or a gauge on the way
    // past.
    std::vector<Rect> kept = goal;
    if (const auto player = PlayerSeen())
        kept.push_back(*player);
    for (GiveWay* label : worldLabels->FindAllInChildren<GiveWay>()) {
        const std::optional<Rect> bounds = label->ScreenBounds();
        label->SetGivingWay(
            bounds && std::ranges::any_of(kept, [&](const Rect& part) { return Overlap(*bounds, part); }));
    }
}

void GoalClearanceUIController::ClearWords(std::vector<Rect> goal) {
    if (!goalLabel)
        return;
    const WrappedElement words{goalLabel->GetObject().Parent()->Get<RectTransform>(), {0, -1}};
    if (goal.empty() || !goalLabel->GetObject().IsActive() || goalLabel->GetText().empty()) {
        _words.clearSeconds = 0;
        return Place(words, _words, 0);
    }
    // The words are read at the character, who may stand on the goal's mark: they keep off its head too.
    if (const auto player = PlayerSeen())
        goal.push_back(*player);
    const auto [text, scale] = FullSize(goalLabel->GetObject());
    if (scale <= 0)
        return;
    _words.scale = scale;
    const Vec2 plate = goalLabel->plate ? goalLabel->plate->padding * scale : Vec2(0);
    Rect home = Grown(text, plate);
    home.y += _words.shift;
    // They slide down as far as the bottom of the screen, and only over the goal and the character: the
    // buttons and badges keep to the edges and slide aside on their own.
    const OnLine atHome(home, words.away);
    SlideRoom room(0, home.y);
    for (const Rect& part : goal)
        if (const OnLine other(part, words.away); atHome.CanMeet(other))
            room.Block(other.along0 - atHome.along1, other.along1 - atHome.along0);
    if (room.Nearest(0))
        Follow(words, _words, room);
}

} // namespace Root::UI
