/*
 * Passes the run scene's text lookups and table reload straight to Localization and keeps no state
 * itself.
 */
#include "run/RunText.h"

#include "data/Localization.h"

void RunText::ReloadStringTable() { Localization::Init(); }

std::string RunText::GetText(const std::string& key) { return Localization::GetText(key); }

std::string RunText::GetText(const std::string& key, const std::vector<std::string>& arguments) {
    return Localization::GetText(key, arguments);
}
