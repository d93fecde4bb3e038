# Registers the short run of the save-reader fuzz target with the normal tests
# when clang is installed (fuzz/run_short_fuzz.sh). Not with the sanitizer
# build, whose libraries carry the other compiler's sanitizer runtime.
find_program(HH_FUZZ_CLANG NAMES clang++-14 clang++)
if(HH_FUZZ_CLANG AND NOT HH_SANITIZE AND NOT HH_BUILD_FUZZ)
  add_test(NAME fuzz_save_reader_short
           COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/run_short_fuzz.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/fuzz-build
                   ${HH_FUZZ_CLANG} $<TARGET_FILE:hh_game> $<TARGET_FILE:hh_platform> 20)
  set_tests_properties(fuzz_save_reader_short PROPERTIES LABELS "data;fuzz" TIMEOUT 600)
endif()
