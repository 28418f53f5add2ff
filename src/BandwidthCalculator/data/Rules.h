#pragma once

#include <QtGlobal>

// The rules every part of the program counts by, defined once: what a site
// can hold, and how a link is counted. The editor, the site files, the
// totals, the search and the workbook's formulas all take them from here.

// What a site can hold. The editor, the site files and every import check the
// same bounds, so a site the program writes always opens again.
namespace SiteLimits {

constexpr int kMostGroups = 100000;
// The highest group number a site file reads.
constexpr int kHighestGroupNumber = 1000000000;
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

// How the program counts a link's bandwidth.
namespace LinkRules {

// Link speeds given in Mbps count 1024 kbps each, and a Gbps 1024 Mbps.
constexpr double kKbpsPerMbps = 1024.0;
constexpr double kKbpsPerGbps = kKbpsPerMbps * 1024.0;
// Streams may fill only 7 tenths of a link: headroom for protocol overhead and
// bursts. A site's required link is its streams' kbps x 10 / 7.
constexpr int kUsableTenths = 7;
constexpr double kUsableShare = kUsableTenths / 10.0;

} // namespace LinkRules

// Storage is counted in decimal units, as disks are sold.
namespace StorageUnits {

constexpr double kBytesPerGigabyte = 1e9;
constexpr double kBytesPerTerabyte = 1e12;

} // namespace StorageUnits

// What the site's network can hold, and how its links are counted.
namespace NetworkRules {

// Uplinks and recorder limits are decimal: N Mbps carry N x 1000 kbps.
constexpr double kKbpsPerMbps = 1000.0;
constexpr int kLongestName = 40;
constexpr int kFastestUplinkMbps = 400000;
constexpr int kLargestPoeBudgetW = 10000;
constexpr int kFastestRecorderMbps = 100000;
constexpr int kMostBays = 128;
constexpr double kSmallestDiskTB = 0.5;
constexpr double kLargestDiskTB = 100.0;
constexpr int kHighestPoeClass = 8;

} // namespace NetworkRules
