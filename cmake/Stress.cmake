# Short runs of the attempts to break the game; tools/scripts/stress.sh makes the long ones.
function(pawlind_stress_test name)
  add_test(NAME stress.${name} COMMAND ${ARGN} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(stress.${name} PROPERTIES LABELS stress COST 20 ${test_properties})
endfunction()

pawlind_stress_test(monkey pawlind-stress monkey --scale 0.004)
pawlind_stress_test(kill pawlind-stress kill --scale 0.02)
pawlind_stress_test(damage pawlind-stress damage --scale 0.005)
pawlind_stress_test(clock pawlind-stress clock --scale 0.03)
pawlind_stress_test(soak pawlind-stress soak --scale 0.01)
# The tours take minutes, and come only in the long run.
pawlind_stress_test(kept_swap pawlind-stress kept --only swapped)
pawlind_stress_test(kept_monkey pawlind-stress kept --scale 0.0125 --only seed)

if(NOT PAWLIND_SANITIZE)
  return()
endif()

# The code that reads outside input is compiled once more, with the probes that guide a fuzzer. The linker
# takes these objects in place of the libraries' own.
file(GLOB readers CONFIGURE_DEPENDS
  src/platform/json.cpp src/platform/format.cpp src/platform/date_time.cpp
  src/engine/render/rich_text.cpp src/engine/render/text_layout.cpp
  src/core/store/dictionary_json_serializer.cpp src/account/client/replies.cpp
  src/merge/board/boost_inventory.cpp src/merge/free_boosts/boost_free_data.cpp src/meta/quests/*_rules.cpp
  src/tile/levels/level_data.cpp src/battle/save/*.cpp src/battle/data/beast_team_info.cpp)
add_library(fuzzed OBJECT ${readers} tests/fuzz/fuzzing.cpp)
target_include_directories(fuzzed PUBLIC tests)
target_compile_options(fuzzed PRIVATE -fsanitize=fuzzer-no-link)
target_link_libraries(fuzzed PUBLIC app)

# Each tests/fuzz/NAME_fuzzer.cpp is a program that starts from the inputs in tests/fuzz/seeds/NAME/.
file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*_fuzzer.cpp)
foreach(source ${fuzzers})
  cmake_path(GET source STEM program)
  string(REPLACE _fuzzer "" name ${program})
  add_executable(${program} ${source})
  target_link_libraries(${program} PRIVATE fuzzed)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  add_dependencies(programs ${program})
  pawlind_stress_test(fuzz_${name} tools/scripts/fuzz.sh ${CMAKE_BINARY_DIR} ${name} -seed=1 -runs=3000)
endforeach()
