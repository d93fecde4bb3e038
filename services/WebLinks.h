#pragma once
// The web pages the game links to, each a deployment setting
// (assets/settings/services.json, or HH_SETTING_<KEY>): the privacy policy
// and terms of service of the settings screen, the advertising network's
// privacy policy of the consent popup and the game's page of the rating prompt. A link that is not set reads as empty,
// which the opener (engine::WebPages) refuses.
#include <string>

class WebLinks {
public:
    static std::string PrivacyPolicy();
    static std::string TermsOfService();
    static std::string AdsPrivacy();
    static std::string StorePage();
};
