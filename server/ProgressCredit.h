#pragma once
#include <string>
#include <string_view>

namespace gameserver {

// Adds one claimed reward to a stored GameProgress text (tokens each ended by "/").
// "Gold", "Silver" and "AP" add the amount to the preference pairs "Gold", "Silver" and
// "MultiplayerAbillityPoints" after the tattoo section (appending the pair when absent);
// "EQ" lists the glove named by `amountName` right after the "_CLOTHES" marker.
// Returns false, leaving the text as it was, when the reward cannot be applied to this text
// (no gloves marker for "EQ", a currency amount that is not a number, an unknown kind).
bool CreditProgress(std::string& gameProgress, std::string_view rewardName, std::string_view amountName);

// The preference key a currency reward adds to, or empty for a kind that is not a currency.
std::string_view CurrencyKey(std::string_view rewardName);

}  // namespace gameserver
