#pragma once
// Opening a web page in the user's browser. Only a web link is opened: an
// "http" or "https" address with a host, without blanks or control
// characters; anything else is refused and logged, so a link that comes from
// a setting can never name a local file, another program's scheme or an
// option of the opener. Opening goes to the opener the window front-end
// installs (the desktop's browser); without one (headless) the link is only
// logged. Main loop only.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class WebPages {
public:
    // Opens the page; true when the opener took it. False for a refused link,
    // for a failed opener and when no opener is installed.
    static bool Open(const std::string& url);
    // True for an http or https address with a host and nothing that is not a
    // printable, non-blank character.
    static bool IsWebLink(const std::string& url);

    // The opener gets only links that passed IsWebLink; it returns whether the
    // page was handed to the browser. An empty function removes it.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpener(Opener opener);

    // Every link that passed the check, in order (tests).
    static const std::vector<std::string>& Opened();
    static void ResetForTests();
};

}  // namespace engine
