/*
 * Builds the JSON text of an upload: the sender's fields and the sending time once, then an array
 * with one object for each event.
 */
#include "TarvexSdk/Metrics/SendMetricsRequest.h"

#include "TarvexSdk/Scripts/Json.h"

namespace TarvexSdk::Metrics {
namespace {

Json WireForm(const MetricEvent& event) {
    Json json;
    // The same UTC formatting as the request's own time, but that one ends in "Z" and this one in
    // an offset.
    json["DateTime"] = Engine::FormatUtc(event.DateTime) + "+00:00";
    json["Type"] = event.Type;
    json["SubType"] = event.SubType;
    json["Value"] = event.Value;
    // Already JSON text but sent as a string, so its quotes are escaped: {"a":"b"} travels as
    // "{\"a\":\"b\"}".
    json["ParametersValue"] = event.ParametersValue;
    json["CurrentPlaytime"] = event.CurrentPlaytime;
    return json;
}

} // namespace

std::string SendMetricsRequest::ToJson() const {
    Json json;
    json["AppId"] = Identity.AppId;
    json["UserId"] = Identity.UserId;
    json["Session"] = Identity.Session;
    json["Country"] = Identity.Country;
    json["Platform"] = Identity.Platform;
    json["Version"] = Identity.Version;
    json["DateTime"] = Engine::FormatUtc(DateTime) + "Z";
    Json& events = json["Metrics"] = Json::array();
    for (const MetricEvent& event : Metrics)
        events.push_back(WireForm(event));
    return CompactText(json);
}

} // namespace TarvexSdk::Metrics
