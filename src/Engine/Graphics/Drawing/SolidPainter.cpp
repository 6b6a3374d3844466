#include "Engine/Graphics/Drawing/SolidPainter.h"

namespace Engine {

namespace {

constexpr int PicturesUntilStill = 30;
/// Copies cannot drop their far sides, so instancing only pays for many of a small mesh.
constexpr int MaxInstancedTriangles = 32;
constexpr std::size_t MinInstances = 16;
/// A few screenfuls. The batch has room for a third more, since growing it would hold up a picture.
constexpr std::size_t StillVerticesKept = 180'000;

bool LooksTheSame(const Solid& a, const Solid& b) {
    return a.mesh == b.mesh && a.pose == b.pose && a.material == b.material &&
           a.castsShadow == b.castsShadow && a.showsThrough == b.showsThrough;
}

} // namespace

SolidPainter::SolidPainter() {
    _still.Reserve(StillVerticesKept * 4 / 3);
}

void SolidPainter::Prepare(const Snapshot& snapshot) {
    Forget();
    ++_picture;
    _moving.Clear();
    const Sight sight(snapshot);
    for (const Solid& solid : snapshot.solids) {
        Record& record = Remember(solid);
        if (!sight.Sees(record.bounds) && !(solid.castsShadow && sight.SeesShadowOf(record.bounds)))
            continue;
        // What shows through is drawn in passes of its own, which only the moving batch keeps apart.
        if (solid.showsThrough)
            AddMoving(record, sight);
        else if (_picture >= record.stillFrom)
            AddStill(record, sight);
        else if (solid.mesh->TriangleCount() <= MaxInstancedTriangles && InstancedMesh::Suits(solid))
            FlockOf(solid.mesh).members.push_back(&record);
        else
            AddMoving(record, sight);
    }
    std::erase_if(_flocks, [](const Flock& flock) { return flock.members.empty(); });
    for (Flock& flock : _flocks)
        AddFlock(flock, sight);
    _still.Upload();
    _moving.Upload();
}

void SolidPainter::Draw(Pass pass, Gl::Tally& tally) const {
    // What moves mostly stands in front, and hides pixels that then need no shading.
    _moving.Draw(pass, tally);
    for (const Flock& flock : _flocks)
        if (flock.instanced && (pass == Pass::Shadow || pass == Pass::Opaque))
            flock.instanced->Draw(tally);
    _still.Draw(pass, tally);
}

SolidPainter::Record& SolidPainter::Remember(const Solid& solid) {
    const auto [entry, isNew] = _records.try_emplace(solid.key);
    Record& record = entry->second;
    record.lastPicture = _picture;
    if (!LooksTheSame(record.solid, solid)) {
        record.solid = solid;
        record.bounds = Bounds{solid.mesh->Min(), solid.mesh->Max()}.Transformed(solid.pose);
        record.isPlaced = false;
        record.stillBase.reset();
        record.stillFrom = isNew ? 0 : _picture + PicturesUntilStill;
    }
    return record;
}

/// Drops what the last picture's snapshot did not hold, and starts the still batch over once it is full and
/// most of it is out of sight.
void SolidPainter::Forget() {
    std::erase_if(_records, [&](const auto& entry) { return entry.second.lastPicture != _picture; });
    const std::size_t inSight = std::exchange(_stillVerticesInSight, 0);
    if (_still.VertexCount() <= std::max(StillVerticesKept, 2 * inSight))
        return;
    _still.Clear();
    for (auto& [key, record] : _records)
        record.stillBase.reset();
}

void SolidPainter::AddStill(Record& record, const Sight& sight) {
    if (!record.stillBase)
        record.stillBase = _still.Store(Placed(record));
    _still.Select(record.placed, *record.stillBase, sight);
    _stillVerticesInSight += record.placed.Vertices().size();
}

void SolidPainter::AddMoving(Record& record, const Sight& sight) {
    const PlacedMesh& placed = Placed(record);
    _moving.Select(placed, _moving.Store(placed), sight);
}

SolidPainter::Flock& SolidPainter::FlockOf(const MeshPtr& mesh) {
    const auto found = std::ranges::find(_flocks, mesh, &Flock::mesh);
    return found != _flocks.end() ? *found : _flocks.emplace_back(Flock{.mesh = mesh});
}

void SolidPainter::AddFlock(Flock& flock, const Sight& sight) {
    if (flock.members.size() < MinInstances) {
        flock.instanced.reset();
        for (Record* member : flock.members)
            AddMoving(*member, sight);
    } else {
        if (!flock.instanced)
            flock.instanced = std::make_unique<InstancedMesh>(flock.mesh);
        flock.instanced->Clear();
        for (const Record* member : flock.members)
            flock.instanced->Add(member->solid);
        flock.instanced->Upload();
    }
    flock.members.clear();
}

const PlacedMesh& SolidPainter::Placed(Record& record) {
    if (!std::exchange(record.isPlaced, true))
        record.placed.Place(record.solid);
    return record.placed;
}

} // namespace Engine
