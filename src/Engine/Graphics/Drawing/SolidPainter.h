#pragma once

#include "Engine/Graphics/Drawing/InstancedMesh.h"
#include "Engine/Graphics/Drawing/SolidBatch.h"

#include <unordered_map>

namespace Engine {

/// Draws a snapshot's solids in a handful of calls. It finds out by itself what stands still and merges that
/// into a buffer that stays with the driver; what moves is merged anew for each picture, or instanced.
class SolidPainter {
public:
    SolidPainter();

    void Prepare(const Snapshot& snapshot);
    /// With the pass's shader in use.
    void Draw(Pass pass, Gl::Tally& tally) const;

private:
    /// What is remembered of a solid between pictures.
    struct Record {
        Solid solid;
        Bounds bounds;
        PlacedMesh placed;
        bool isPlaced = false;
        /// Where its vertices are in the still batch, if they are.
        std::optional<std::uint32_t> stillBase;
        std::uint64_t stillFrom = 0;
        std::uint64_t lastPicture = 0;
    };

    /// The moving solids that share one small mesh.
    struct Flock {
        MeshPtr mesh;
        std::vector<Record*> members;
        std::unique_ptr<InstancedMesh> instanced;
    };

    Record& Remember(const Solid& solid);
    void Forget();
    void AddStill(Record& record, const Sight& sight);
    void AddMoving(Record& record, const Sight& sight);
    Flock& FlockOf(const MeshPtr& mesh);
    void AddFlock(Flock& flock, const Sight& sight);
    static const PlacedMesh& Placed(Record& record);

    std::uint64_t _picture = 0;
    std::unordered_map<std::uint64_t, Record> _records;
    std::vector<Flock> _flocks;
    SolidBatch _still;
    std::size_t _stillVerticesInSight = 0;
    SolidBatch _moving;
};

} // namespace Engine
