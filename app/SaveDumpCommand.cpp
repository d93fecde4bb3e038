/*
 * Turns a save file into indented JSON in three steps, a size-limited read, decoding by NrbfReader
 * and the dump, and maps a failure in one of them to exit code 1.
 */
#include "app/SaveDumpCommand.h"

#include <exception>
#include <iostream>

#include "data/GameStateManager.h"
#include "data/save/NrbfReader.h"
#include "data/save/SaveJsonDump.h"
#include "platform/PersistentData.h"

int RunSaveDump(const std::string& file, std::ostream& out) {
    const auto read = engine::PersistentData::Read(file, GameStateManager::kMaxSaveFileBytes);
    if (!read.Ok()) {
        std::cerr << "save dump: cannot read " << file << ": " << read.reason << "\n";
        return 1;
    }
    try {
        // The replace handler writes U+FFFD for invalid UTF-8; the default handler would throw and
        // no JSON would be printed.
        out << SaveJsonDump::ToJson(NrbfReader::Read(read.bytes))
                   .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "save dump: " << file << " is not a readable save file: " << error.what() << "\n";
        return 1;
    }
}
