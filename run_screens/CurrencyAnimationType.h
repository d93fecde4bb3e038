#pragma once
// The kind of a currency fly-in piece, set on its template.
enum class CurrencyAnimationType : int { cog = 1, cash = 2, gold = 3 };
