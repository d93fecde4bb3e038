#pragma once
// Names of the advertising networks the mediation service can mediate.
#include <array>
#include <string_view>

class Networks {
public:
    static constexpr std::string_view AMAZON_ADS = "amazon_ads";
    static constexpr std::string_view INMOBI = "inmobi";
    static constexpr std::string_view OPENX = "openx";
    static constexpr std::string_view SMAATO = "smaato";
    static constexpr std::string_view YANDEX = "yandex";

    // The networks the game switches off, in the order it does so.
    static constexpr std::array<std::string_view, 5> Disabled = {AMAZON_ADS, INMOBI, OPENX, SMAATO, YANDEX};
};
