// Writes the seed corpus of the save-reader fuzz target into the folder given
// as the only argument: game states of several sizes in this build's layout
// and in another writer's layouts.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/save/GameStateWriter.h"
#include "data/save/NrbfReader.h"
#include "tests/data/SaveDocumentEncoder.h"
#include "tests/data/SaveSampleState.h"

namespace {

void Put(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_fuzz_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {2, 3}, {4, 6}, {9, 12}};
    for (const auto& [cars, missions] : sizes) {
        const std::string name = std::to_string(cars) + "-" + std::to_string(missions);
        const auto bytes = GameStateWriter::Write(save_sample::State(cars, missions));
        Put(folder, "state-" + name, bytes);
        const NrbfDocument document = NrbfReader::Read(bytes);
        Put(folder, "reordered-" + name, save_encode::Encode(document));
        Put(folder, "texts-anew-" + name, save_encode::Encode(document, {true, 3}));
    }
    return 0;
}
