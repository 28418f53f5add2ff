#pragma once

#include <QtGlobal>

// What a site can hold. The editor, the site files and every import check the
// same bounds, so a site the program writes always opens again.
namespace SiteLimits {

constexpr int kMostGroups = 100000;
constexpr int kMostChannels = 512;
constexpr int kMostStreams = 512;
constexpr double kHighestRateKbps = 204800.0;
// The name a user gives a group, without its "(number)".
constexpr int kLongestGroupName = 20;
// A group's resolution, encoding, frame rate and scene.
constexpr int kLongestGroupText = 64;
constexpr int kLongestDetail = 2000;
constexpr int kLongestRetentionDays = 3650;
constexpr int kHoursPerDay = 24;

} // namespace SiteLimits
