/*
 * Turns the daily missions into JSON text and back. Writing takes the missions as they are, while
 * reading checks kinds, ranges and matching value types before a mission is accepted. One bad
 * entry throws and so rejects the whole list. Enums travel as their numbers, so reordering their
 * members would change the meaning of stored text.
 */
#include "Root/Statistic/DailyMissionsJson.h"

#include <nlohmann/json.hpp>

namespace Root::Statistic {
namespace {

using Json = nlohmann::ordered_json;

void Require(bool isSound, const char* complaint) {
    if (!isSound)
        throw InvalidOperationError(complaint);
}

// All three numbers are written whichever one the type selects, and ReadValue demands all three.
Json Write(const MultiTypeValue& value) {
    return {{"IntValue", value.IntValue},
            {"FloatValue", value.FloatValue},
            {"DoubleValue", value.DoubleValue},
            {"Type", value.Type}};
}

// IsAwardReady is written but not read back, since it is worked out from the other fields.
Json Write(const DailyMission& mission) {
    return {{"Type", mission.Type},
            {"Reward", {{"Value", Write(mission.Reward.Value)}, {"Type", mission.Reward.Type}}},
            {"CurrentValue", Write(mission.CurrentValue)},
            {"RequiredValue", Write(mission.RequiredValue)},
            {"RewardReceived", mission.RewardReceived},
            {"IsAwardReady", mission.IsAwardReady()}};
}

/// A number from 0 up to `most`.
template <class T>
T ReadNumber(const Json& json, T most = std::numeric_limits<T>::max()) {
    // A whole number is demanded for an int, so 3.0 is refused there but accepted for a float.
    const bool isRightKind = std::is_integral_v<T> ? json.is_number_integer() : json.is_number();
    // The range is tested as a double before the conversion, so 5000000000 is refused instead of
    // being narrowed to an int.
    Require(isRightKind && json.get<double>() >= 0 && json.get<double>() <= most,
            "A mission has a number out of range");
    return json.get<T>();
}

// Accepts 0 up to the number of `last`, so callers must pass the enum's highest member. For
// RewardType that is Diamonds, 2, and a 3 throws.
template <class Enum>
Enum ReadType(const Json& owner, Enum last) {
    return static_cast<Enum>(ReadNumber(owner.at("Type"), int(last)));
}

MultiTypeValue ReadValue(const Json& json) {
    MultiTypeValue value(ReadType(json, MultiTypeValueType::Double));
    value.IntValue = ReadNumber<int>(json.at("IntValue"));
    value.FloatValue = ReadNumber<float>(json.at("FloatValue"));
    value.DoubleValue = ReadNumber<double>(json.at("DoubleValue"));
    return value;
}

DailyMissionReward ReadReward(const Json& json) {
    const DailyMissionReward reward{ReadValue(json.at("Value")), ReadType(json, RewardType::Diamonds)};
    const auto expected =
        reward.Type == RewardType::Money ? MultiTypeValueType::Double : MultiTypeValueType::Float;
    // Money must be a double and SpeedKarting a float; a Diamonds reward may have any value type.
    Require(reward.Type == RewardType::Diamonds || reward.Value.Type == expected,
            "A reward has a value of the wrong type");
    // Paid out, a spoiled amount would fill the wallet beyond any use.
    Require(reward.Value.DoubleValue <= DailyMissionReward::MostMoney &&
                reward.Value.FloatValue <= DailyMissionReward::MostSeconds,
            "A reward is larger than any the game gives");
    return reward;
}

std::shared_ptr<DailyMission> ReadMission(const Json& json) {
    auto mission = std::make_shared<DailyMission>();
    mission->Type = ReadType(json, StatisticEventType::WatchAd);
    mission->Reward = ReadReward(json.at("Reward"));
    mission->CurrentValue = ReadValue(json.at("CurrentValue"));
    mission->RequiredValue = ReadValue(json.at("RequiredValue"));
    mission->RewardReceived = json.at("RewardReceived").get<bool>();

    // Earned money is counted in doubles and every other event in ints. Progress and target must
    // both have that type.
    const auto counted = mission->Type == StatisticEventType::MoneyEarned ? MultiTypeValueType::Double
                                                                          : MultiTypeValueType::Int;
    Require(mission->CurrentValue.Type == counted && mission->RequiredValue.Type == counted,
            "A mission has a value of the wrong type");
    // The mission's row divides by the target, and a target of 0 would make the reward ready with
    // no progress.
    Require(mission->RequiredValue.AsDouble() > 0, "A mission has no target");
    return mission;
}

} // namespace

std::string ToJson(const DailyMissions& missions) {
    // Made an array from the outset, so that no missions give "[]". A default value would be
    // written as null, which the reader refuses.
    Json list = Json::array();
    for (const auto& mission : missions)
        list.push_back(Write(*mission));
    return list.dump();
}

// Malformed text and missing keys throw the JSON library's own exceptions, not
// InvalidOperationError, so a caller has to expect both kinds. An empty array gives an empty list.
DailyMissions MissionsFromJson(const std::string& text) {
    const Json list = Json::parse(text);
    Require(list.is_array(), "The missions are not a list");
    DailyMissions missions;
    for (const Json& mission : list)
        missions.push_back(ReadMission(mission));
    return missions;
}

} // namespace Root::Statistic
