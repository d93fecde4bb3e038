#pragma once
// One balance of the wallet. Saved with the game state.
#include <memory>

class CurrencyAccount {
public:
    int accountBalance = 0;

    int Balance() const { return accountBalance; }
    // Sets the balance as given (unclamped).
    void Initialize(int givenAmount) { accountBalance = givenAmount; }
    // Adds (a negative amount subtracts); the balance stops at 0. Returns the new balance.
    int Add(int givenAmount);
};

using CurrencyAccountPtr = std::shared_ptr<CurrencyAccount>;
