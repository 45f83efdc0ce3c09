/*
 * Formats values for display and gives one way to read and change the battle's currencies. Play
 * tickets, sweeps and tiles are kept in PlayerData, while gems go through the core economy, so
 * each currency is routed by a switch.
 */
#include "battle/common/helper.h"

#include "battle/save/player_data.h"
#include "core/economy/time_text.h"
#include "core/economy/utils.h"
#include "platform/format.h"

namespace battle::Helper {

std::string TimeFormat(int totalSec) {
    return Pawlind::TimeUtil::MinutesText(totalSec);
}

std::string WordFilt(std::string_view mystr, int* numSpace) {
    std::string text;
    int words = 1;
    for (const char letter : mystr) {
        // The first letter gets no space because the text is still empty. Every later capital
        // starts a word, so "ABC" becomes "A B C" with 3 words; an empty name still counts as 1.
        if (!text.empty() && letter >= 'A' && letter <= 'Z') {
            text += ' ';
            ++words;
        }
        text += letter;
    }
    if (numSpace) *numSpace = words;
    return text;
}

std::string FormatNumber(const BigInt& number) {
    return Pawlind::Utils::FormatNumber(number);
}

std::string FloatFormat(float a, bool showZero) {
    // Only an exact 0 is left out: 0.001 still gives "0.00".
    return a == 0 && !showZero ? std::string() : fmt::format("{:.2f}", a);
}

std::string FloatPercentFormat(float a) {
    return a > 0 ? fmt::format("{:.2f}%", a) : std::string();
}

BigInt GetMoney(CurrencyType currencyType) {
    const PlayerData& player = PlayerData::instance();
    switch (currencyType) {
        case CurrencyType::PlayAmount:
            return player.PlayStageAmount();
        case CurrencyType::SweepAmount:
            return player.SweepAmount();
        case CurrencyType::Tile:
            return player.TileTicketAmount();
        case CurrencyType::Gem:
            return Pawlind::Utils::GetCurrentRubyMoney();
        case CurrencyType::None:
            break;
    }
    return 0;
}

void AddMoney(CurrencyType currencyType, int value) {
    PlayerData& player = PlayerData::instance();
    // The PlayerData setters take the new balance, but AddRubyCoin takes the change. With 5 in
    // hand and a value of -2, the setters get 3 and the gem call gets -2.
    const int sum = (GetMoney(currencyType) + value).ToInt();
    switch (currencyType) {
        case CurrencyType::PlayAmount:
            return player.SetPlayStageAmount(sum);
        case CurrencyType::SweepAmount:
            return player.SetSweepAmount(sum);
        case CurrencyType::Tile:
            return player.SetTileTicketAmount(sum);
        case CurrencyType::Gem:
            return Pawlind::Utils::AddRubyCoin(value);
        case CurrencyType::None:
            return;
    }
}

}  // namespace battle::Helper
