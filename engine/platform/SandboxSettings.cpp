/*
 * Converts a setting's text into an answer mode and builds the default table that pairs purchase
 * message codes with product ids.
 */
#include "engine/platform/SandboxSettings.h"

namespace eng {

// The match is exact and case-sensitive, so "Approve" gives nullopt.
std::optional<SandboxAnswer> parseSandboxAnswer(std::string_view text) {
    if (text == "approve") {
        return SandboxAnswer::Approve;
    }
    if (text == "decline") {
        return SandboxAnswer::Decline;
    }
    if (text == "ask") {
        return SandboxAnswer::Ask;
    }
    return std::nullopt;
}

// A request with code 63 maps to product 13. Codes 57 and 79 both map to 7, so a product id alone
// does not identify the request code.
std::map<int, int> SandboxSettings::defaultPurchaseItems() {
    return {
        {51, 1},  {52, 2},  {53, 3},  {54, 4},  {55, 5},  {56, 6},  // coin packs
        {57, 7},                                                    // gift pack 1 item
        {63, 13},                                                   // first-purchase pack
        {64, 14},                                                   // piggy bank
        {72, 22},                                                   // delete-five-bubble gift
        {73, 23}, {74, 24}, {75, 25},                               // extra-coins offers
        {79, 7},  {80, 8},  {81, 9},  {82, 10}, {83, 11},           // gift packs 1 to 5
    };
}

}  // namespace eng
