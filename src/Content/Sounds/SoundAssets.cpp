/*
 * Lists the sounds that are looked up by category. Each row of the table gives a category, its
 * clips and one volume, and is spread into one asset per clip, so that a category with several
 * variants yields several assets.
 */
#include "Content/Sounds/SoundAssets.h"

#include "Content/Sounds/Clips.h"
#include "Root/Audio/SoundCategories.h"

namespace Content::Sounds {

std::vector<TarvexSdk::Audio::BaseAudio> SoundAssets() {
    struct Row {
        const char* category;
        Clips::Variants clips;
        float volume;
    };
    // Clicks stand under two categories, so their asset names occur twice and only the category
    // tells them apart. A piece of music is a list of one clip.
    const Row rows[] = {
        {Root::SoundCategories::UiClick, Clips::Clicks(), 0.6f},
        {"ButtonClick", Clips::Clicks(), 0.6f},
        // What answers a touch stands a few decibels above the music.
        {Root::SoundCategories::PickupItem, Clips::ItemPops(), 1},
        {Root::SoundCategories::Wrong, Clips::Refusals(), 0.7f},
        {Root::SoundCategories::CashRegister, Clips::TillRings(), 0.75f},
        {Root::SoundCategories::Achievement, Clips::AchievementChimes(), 0.85f},
        {Music::CountryRoad, {Clips::CountryRoadMusic()}, 0.55f},
        {Music::DesertDiner, {Clips::DesertDinerMusic()}, 0.5f},
    };

    std::vector<TarvexSdk::Audio::BaseAudio> assets;
    for (const auto& [category, clips, volume] : rows)
        for (const Engine::AudioClip& clip : clips)
            assets.push_back(
                {.Name = std::string(clip.Name()), .Category = category, .Clip = clip, .Volume = volume});
    return assets;
}

} // namespace Content::Sounds
