// Entry point: parses the command line and starts the game in its window, a
// headless script run, or one of the maintenance commands.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/EngineSetUp.h"
#include "app/HeadlessCommand.h"
#include "app/SaveDumpCommand.h"
#include "app/SceneFormatCommand.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/TextResources.h"
#include "platform/Time.h"
#include "platform/services/DeepLinkService.h"
#include "platform/services/DesktopNotificationDisplay.h"
#include "platform/services/LinkHandOver.h"
#include "platform/services/LocalNotifications.h"
#include "run/GameController.h"
#include "menus/SplashScreen.h"
#ifdef HH_HAVE_FRONTEND
#include "app/frontend/Window.h"
#endif

namespace {

// What the command line asked for. The defaults describe a plain windowed start, and main checks
// which of the values apply to the chosen mode.
struct Options {
    std::string dataDir;
    bool headless = false;
    // Below zero means no seed was given; the windowed start then leaves the random generator as
    // it is.
    long long seed = -1;
    std::string script;
    std::string trace;
    std::string scene;
    std::string screenshot;
    int frames = 0;
    int width = 540;
    int height = 960;
    bool sound = true;
    bool run = false;
    bool check = false;  // scene format --check
    // Length of the run that takes the window's place when none can be opened.
    float seconds = 3.0f;
    // Arguments that are not options, in their order: a command with its files, or a link.
    std::vector<std::string> positional;
};

// Goes to standard output and leaves the exit code to the caller: 0 after --help, 2 after a wrong
// command line.
void Usage() {
    std::cout << "usage: highway-hopper [--run] [--data-dir DIR] [--scene NAME] [--screenshot FILE] [--frames N]\n"
                 "                      [--width W] [--height H] [--mute] [--seed N] [highway-hopper://LINK]\n"
                 "       highway-hopper --headless --script FILE [--trace FILE.jsonl] [--seed N] [--scene NAME]\n"
                 "                      [--data-dir DIR] [highway-hopper://LINK]\n"
                 "       highway-hopper save dump FILE\n"
                 "       highway-hopper scene format [--check] FILE...\n";
}

// Reads the arguments from left to right and stops with false at the first unknown option or
// missing value, after naming it on the error stream. A repeated option keeps its last value.
// Numbers go through atoi and its relatives, so text that is no number becomes 0.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string v;
        // Moves the loop's own index on, so the value is not read as an argument again. It takes
        // whatever follows, even with a leading dash: "--seed -5" gives -5.
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--data-dir") {
            if (!next(o.dataDir)) return false;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed") {
            if (!next(v)) return false;
            o.seed = std::atoll(v.c_str());
        } else if (a == "--script") {
            if (!next(o.script)) return false;
        } else if (a == "--trace") {
            if (!next(o.trace)) return false;
        } else if (a == "--scene") {
            if (!next(o.scene)) return false;
        } else if (a == "--screenshot") {
            if (!next(o.screenshot)) return false;
        } else if (a == "--frames") {
            if (!next(v)) return false;
            o.frames = std::atoi(v.c_str());
        } else if (a == "--width") {
            if (!next(v)) return false;
            o.width = std::atoi(v.c_str());
        } else if (a == "--height") {
            if (!next(v)) return false;
            o.height = std::atoi(v.c_str());
        } else if (a == "--seconds") {
            if (!next(v)) return false;
            o.seconds = static_cast<float>(std::atof(v.c_str()));
        } else if (a == "--run") {
            o.run = true;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--mute") {
            o.sound = false;
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "unknown option " << a << "\n";
            return false;
        } else {
            o.positional.push_back(a);
        }
    }
    return true;
}

// The scene the game opens with.
std::string StartScene(const Options& o) {
    // A name from the command line is not checked here; main reports it when the scene fails to
    // load.
    if (!o.scene.empty()) return o.scene;
    return engine::Engine::Get().HasScene("StartUp") ? "StartUp" : "Fixture";
}

// Without a display: run the start scene for a few seconds and say what was loaded.
int RunWithoutWindow(const Options& o) {
    std::cout << "No window could be opened; running headless for " << o.seconds << " s\n";
    // Fixed steps of 1/60 s: the default 3 seconds come to about 180 frames.
    engine::Engine::Get().RunSeconds(o.seconds, 1.0f / 60.0f);
    std::cout << "Ran " << engine::Time::FrameCount() << " frames; scene '" << engine::Engine::Get().ActiveSceneName()
              << "', " << engine::Engine::Get().ObjectCount() << " objects\n";
    return 0;
}

// The --run shortcut: the splash stands aside, the run scene opens, and the
// launch is counted here in the splash's place.
void OpenRunAtOnce() {
    // Without a controller the loaded scene simply goes on, and the launch is not counted here.
    if (!GameController::instance) return;
    SplashScreen::StandAside();
    GameController::instance->LoadGameplay(false);
    SplashScreen::CountLaunch();
}

// A link of the game's own scheme, as the desktop starts the game with it.
bool IsDeepLink(const std::string& text) {
    constexpr std::string_view kScheme = "highway-hopper:";
    // The length test comes first because std::equal reads as many characters as the scheme has;
    // it also turns away the bare scheme. Only the argument is lowered, so "Highway-Hopper:x"
    // matches. The cast is needed because tolower is undefined for negative char values.
    return text.size() > kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), text.begin(), [](char s, char t) {
               return s == std::tolower(static_cast<unsigned char>(t));
           });
}

// Another game runs with this data directory: it gets the link, and this launch ends.
int HandToTheRunningGame(engine::LinkHandOver& instance, const std::string& link) {
    const std::string running =
        "Highway Hopper is already running with the data directory " + engine::PersistentData::Path();
    // A second launch without a link has nothing to deliver and ends with 1; only a link that was
    // handed over ends with 0.
    if (link.empty()) {
        std::cerr << running << "\n";
        return 1;
    }
    std::string reason;
    if (!instance.HandOver(link, reason)) {
        std::cerr << running << ", but the link could not be handed to it: " << reason << "\n";
        return 1;
    }
    std::cout << running << "; the link was handed to it\n";
    return 0;
}

// Due notifications show through the desktop's notification service.
void UseTheDesktop() {
    engine::LocalNotifications::SetDisplay(std::make_unique<engine::DesktopNotificationDisplay>("Highway Hopper"));
}

// Ends every object and sequence before exit, then writes the preference
// changes made since the last frame (by the last frame's callers or on the way out).
void EndEngine() {
    // Reset has to come before Flush, since objects may still change preferences while they end.
    engine::Engine::Get().Reset();
    engine::PreferenceStore::Flush();
}

}  // namespace

// Goes from the cheapest way out to the full game: usage errors, the maintenance commands, handing
// over to a running game, the headless script, then the window. Each stage returns its own exit
// code, and from the headless run on, EndEngine comes before the return so that preferences are
// written.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    // Comes before everything that asks for the data path, such as the claim on the directory and
    // the log file.
    if (!options.dataDir.empty()) engine::PersistentData::SetPath(options.dataDir);

    // The maintenance commands return before the data directory is claimed, so they also work
    // while a game is running there.
    if (options.positional.size() >= 1 && options.positional[0] == "save") {
        if (options.positional.size() != 3 || options.positional[1] != "dump") {
            Usage();
            return 2;
        }
        return RunSaveDump(options.positional[2], std::cout);
    }
    if (options.positional.size() >= 2 && options.positional[0] == "scene" && options.positional[1] == "format") {
        std::vector<std::string> args(options.positional.begin() + 2, options.positional.end());
        // Parse took --check out of the positional arguments, so it is put back in front of the
        // files for the command.
        if (options.check) args.insert(args.begin(), "--check");
        return RunSceneFormat(args, std::cout, std::cerr);
    }
    std::string link;
    // A link must be the only positional argument; anything else left at this point is a usage
    // error.
    if (options.positional.size() == 1 && IsDeepLink(options.positional[0])) {
        link = options.positional[0];
    } else if (!options.positional.empty()) {
        Usage();
        return 2;
    }

    // One game per data directory; a later launch hands its link to the running one.
    engine::LinkHandOver instance(engine::PersistentData::Path());
    const engine::LinkHandOver::Claim claim = instance.ClaimDirectory();
    // Leaves before the log file is set, so a second launch does not open the log of the running
    // game.
    if (claim == engine::LinkHandOver::Claim::Taken) return HandToTheRunningGame(instance, link);
    engine::DebugLog::SetLogFile(engine::PersistentData::Path() + "/log.txt");
    // Only a launch known to be the first listens for links from later ones. If the claim could
    // not be decided, the game starts without listening.
    if (claim == engine::LinkHandOver::Claim::First)
        instance.Listen([](std::string text) { engine::DeepLinkService::ReceiveLink(text); });
    else engine::DebugLog::Warning("Whether another game uses this data directory is not known; starting anyway");
    // This launch's own link takes the same way as one handed over later, and arrives before the
    // headless run or the first scene starts.
    if (!link.empty()) engine::DeepLinkService::ReceiveLink(link);
    if (options.headless) {
        // The script run gets the scene name as given, possibly empty, and returns before the
        // engine set-up and notification display of the windowed start.
        HeadlessOptions h;
        h.seed = options.seed;
        h.script = options.script;
        h.trace = options.trace;
        h.startScene = options.scene;
        int result = RunHeadless(h);
        EndEngine();
        return result;
    }

    // Seeded before the engine is set up and the first scene loads, so random draws made there
    // repeat with the same seed too.
    if (options.seed >= 0) engine::Random::InitState(static_cast<std::uint64_t>(options.seed));
    std::cout << "Highway Hopper\nData directory: " << engine::PersistentData::Path() << "\n";
    SetUpEngine();
    UseTheDesktop();
    std::string scene = StartScene(options);
    if (!engine::Engine::Get().LoadSceneNow(scene)) {
        std::cerr << "The start scene '" << scene << "' could not be loaded (see " << engine::PersistentData::Path()
                  << "/log.txt)\n";
        EndEngine();
        return 1;
    }
    std::cout << "Loaded scene '" << scene << "' with " << engine::Engine::Get().ObjectCount() << " objects\n";
    // From the first scene the splash opens the menu scene; --run skips it for a run at once.
    if (options.scene.empty() && options.run) OpenRunAtOnce();
#ifdef HH_HAVE_FRONTEND
    frontend::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.screenshotPath = options.screenshot;
    window.frames = options.frames;
    window.sound = options.sound;
    int result = frontend::RunWindow(window);
    // Only 2, no window, goes on to the run below; a failed screenshot gives 1 and ends here. A
    // build without the front end always takes the run below.
    if (result != 2) {
        EndEngine();
        return result;
    }
#endif
    int result2 = RunWithoutWindow(options);
    EndEngine();
    return result2;
}
