/*
 * Looks each link up in the engine's settings at every call, under its own key, and keeps no copy
 * here.
 */
#include "services/WebLinks.h"

#include "platform/Settings.h"

std::string WebLinks::PrivacyPolicy() { return engine::Settings::Get("privacyPolicyUrl"); }
std::string WebLinks::TermsOfService() { return engine::Settings::Get("termsOfServiceUrl"); }
std::string WebLinks::AdsPrivacy() { return engine::Settings::Get("adsPrivacyUrl"); }
std::string WebLinks::StorePage() { return engine::Settings::Get("storePageUrl"); }
