/*
 * Holds the layout of the first map as a single SitePlan value, from which BuildDesignScene sets
 * up both the map and its scenery.
 */
#include "Content/Scenes/DesignPlan.h"

namespace Content::DesignPlan {

SitePlan Site() {
    using enum Models::Fuel;
    // The pumps stand 6 apart, from 0 down to -30, between the entrance and exit rows. The fence
    // runs round the west and both ends at x = 4, leaving the east open.
    return {
        .setting = Models::Setting::Country,
        .pumps = {{"pump-1", 0, {Blue, Red}},
                  {"pump-2", -6, {Blue, Red}},
                  {"pump-3", -12, {Red, Yellow}},
                  {"pump-4", -18, {Blue, Yellow}},
                  {"pump-5", -24, {Blue, Red, Yellow}},
                  {"pump-6", -30, {Blue, Red, Yellow}}},
        .parking = {{"parking-1", {18.6f, 23.4f}},
                    {"parking-2", {28.2f}},
                    {"parking-3", {33}},
                    {"parking-4", {37.8f}}},
        .entranceRow = 15,
        .exitRow = -35,
        .fence = {{4, -38.5f},
                  {-13.5f, -38.5f},
                  {-13.5f, -13},
                  {-22, -13},
                  {-22, 2},
                  {-28.5f, 2},
                  {-28.5f, 42.5f},
                  {4, 42.5f}},
        .playerStart = {-0.4f, 0, 7.3f},
        .tank = {-3.9f, 0, 7.8f},
        .tanker = {1.95f, 0, 11.9f},
        .plazaCrossingRow = 5.2f,
    };
}

} // namespace Content::DesignPlan
