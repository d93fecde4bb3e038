/*
 * Checks a link, records it and hands it to an installable opener callback. A link that fails
 * IsWebLink is logged in cleaned form and goes no further. One that passes is recorded before the
 * opener is looked up, so the record also holds links that no opener took. Opener and record live
 * in one function-local static.
 */
#include "platform/services/WebPages.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/DebugLog.h"

namespace engine {
namespace {
struct State {
    WebPages::Opener opener;
    std::vector<std::string> opened;
};
State& S() {
    static State state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: std::tolower is undefined for negative values other than EOF,
               // which a plain char can give for bytes from 0x80.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Printable ASCII without the blank, or any byte of a multi-byte character.
bool PlainCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u > 0x20 && u < 0x7f);
}

// The link as the log shows a refused one: other characters as '?', cut at kLoggedLength.
constexpr std::size_t kLoggedLength = 200;
std::string Logged(const std::string& url) {
    std::string shown = url.substr(0, kLoggedLength);
    // Control characters such as a line feed become '?', so a refused link stays on one log line.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !PlainCharacter(c) && c != ' '; }, '?');
    return url.size() > kLoggedLength ? shown + "..." : shown;
}
}  // namespace

bool WebPages::IsWebLink(const std::string& url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = std::string_view(url).substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = std::string_view(url).substr(7);
    else return false;
    if (!std::all_of(url.begin(), url.end(), PlainCharacter)) return false;
    // The host: at least one character before the path, query or fragment.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return (hostEnd == std::string_view::npos ? rest.size() : hostEnd) > 0;
}

bool WebPages::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        DebugLog::Warning("Not opening \"" + Logged(url) + "\": only http and https links are opened");
        return false;
    }
    S().opened.push_back(url);
    if (!S().opener) {
        DebugLog::Info("Open web page (no browser without a window): " + url);
        return false;
    }
    DebugLog::Info("Open web page: " + url);
    if (S().opener(url)) return true;
    DebugLog::Warning("The browser could not be started for " + url);
    return false;
}

void WebPages::SetOpener(Opener opener) { S().opener = std::move(opener); }

const std::vector<std::string>& WebPages::Opened() { return S().opened; }

// Empties only the record; an installed opener stays.
void WebPages::ResetForTests() { S().opened.clear(); }

}  // namespace engine
