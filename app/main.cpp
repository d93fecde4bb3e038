// Entry point: parses the command line and starts the game, a headless
// script run or one of the maintenance commands.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/Random.h"
#include "platform/TextResources.h"
#include "platform/Time.h"

namespace {

struct Options {
    std::string dataDir;
    bool headless = false;
    long long seed = -1;
    std::string script;
    float seconds = 3.0f;
    std::vector<std::string> positional;
};

void Usage() {
    std::cout << "usage: highway-hopper [--data-dir DIR] [--headless] [--seed N] [--script FILE] [--seconds S]\n"
                 "       highway-hopper save dump FILE\n";
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!next(o.dataDir)) return false;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed") {
            if (!next(v)) return false;
            o.seed = std::atoll(v.c_str());
        } else if (a == "--script") {
            if (!next(o.script)) return false;
        } else if (a == "--seconds") {
            if (!next(v)) return false;
            o.seconds = static_cast<float>(std::atof(v.c_str()));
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

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    if (!options.dataDir.empty()) engine::PersistentData::SetPath(options.dataDir);
    engine::DebugLog::SetLogFile(engine::PersistentData::Path() + "/log.txt");
    if (options.seed >= 0) engine::Random::InitState(static_cast<std::uint64_t>(options.seed));

    std::cout << "Highway Hopper\n";
    std::cout << "Data directory: " << engine::PersistentData::Path() << "\n";
    std::cout << "Assets: " << engine::TextResources::Root() << "\n";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine::TextResources::Root() + "/CSVs", ec))
        std::cout << "  table " << entry.path().filename().string() << "\n";

    engine::Engine::Get().RunSeconds(options.seconds, 1.0f / 60.0f);
    std::cout << "Ran " << engine::Time::FrameCount() << " frames headless\n";
    return 0;
}
