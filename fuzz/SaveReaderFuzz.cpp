// libFuzzer target of the save-file reader. Any input must either load or be
// refused with a format error; a loaded state must save, load again and save
// to the same bytes; the JSON dump must print or refuse.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/save/GameStateReader.h"
#include "data/save/GameStateWriter.h"
#include "data/save/NrbfFormatError.h"
#include "data/save/NrbfReader.h"
#include "data/save/SaveJsonDump.h"
#include "data/save/SavedListShapes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    try {
        if (const auto state = GameStateReader::Read(input)) {
            const auto bytes = GameStateWriter::Write(state);
            const auto again = GameStateReader::Read(bytes);
            if (GameStateWriter::Write(again) != bytes) std::abort();
        }
    } catch (const NrbfFormatError&) {}
    try {
        (void)SaveJsonDump::ToJson(NrbfReader::Read(input))
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const NrbfFormatError&) {}
    SavedListShapes::Clear();
    return 0;
}
