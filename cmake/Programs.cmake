# The game and the development tools; the target `programs` builds them all.
add_custom_target(programs)

# Makes a program from sources that may use the whole game.
function(pawlind_program name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE app)
  add_dependencies(${name} sounds)
  add_dependencies(programs ${name})
endfunction()

# Each tools/NAME/ with a main.cpp is the program pawlind-NAME.
file(GLOB tool_mains CONFIGURE_DEPENDS tools/*/main.cpp)
foreach(main ${tool_mains})
  cmake_path(GET main PARENT_PATH folder)
  cmake_path(GET folder FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  pawlind_program(pawlind-${name} ${sources})
endforeach()

add_custom_target(tidy COMMAND run-clang-tidy-16 -quiet -p ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/src/ USES_TERMINAL)
