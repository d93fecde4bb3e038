#include "data/CurrencyAccount.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int CurrencyAccount::Add(int givenAmount) {
    // Summed wide so that a huge credit saturates instead of wrapping.
    const std::int64_t sum = static_cast<std::int64_t>(accountBalance) + givenAmount;
    accountBalance = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    return accountBalance;
}
