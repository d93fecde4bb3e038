#include "app/SaveDumpCommand.h"

#include <exception>
#include <iostream>

#include "data/save/NrbfReader.h"
#include "data/save/SaveJsonDump.h"
#include "platform/PersistentData.h"

int RunSaveDump(const std::string& file, std::ostream& out) {
    const auto bytes = engine::PersistentData::ReadAll(file);
    if (!bytes) {
        std::cerr << "save dump: cannot read " << file << "\n";
        return 1;
    }
    try {
        out << SaveJsonDump::ToJson(NrbfReader::Read(*bytes))
                   .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "save dump: " << file << " is not a readable save file: " << error.what() << "\n";
        return 1;
    }
}
