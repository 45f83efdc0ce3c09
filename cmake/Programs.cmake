# The game and the development tools; the target `programs` builds them all.
add_custom_target(programs)

# The driver, less its command line, is a library: tests and tools play the game through it too.
file(GLOB drive_sources CONFIGURE_DEPENDS tools/drive/*.cpp)
list(FILTER drive_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(drive STATIC ${drive_sources})
target_include_directories(drive PUBLIC tools)
target_link_libraries(drive PUBLIC app)

# Makes a program from sources that may use the whole game.
function(pawlind_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE app)
  add_dependencies(${name} sounds)
  add_dependencies(programs ${name})
endfunction()

pawlind_program(pawlind src/app/main.cpp)

# The installed program finds its data in ../share/pawlind, wherever the prefix is moved.
install(TARGETS pawlind RUNTIME DESTINATION bin)
install(DIRECTORY assets ${CMAKE_BINARY_DIR}/built DESTINATION share/pawlind PATTERN *.abc EXCLUDE)

# Each tools/NAME/ with a main.cpp is the program pawlind-NAME.
file(GLOB tool_mains CONFIGURE_DEPENDS tools/*/main.cpp)
foreach(main ${tool_mains})
  cmake_path(GET main PARENT_PATH folder)
  cmake_path(GET folder FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${drive_sources})
  pawlind_program(pawlind-${name} ${sources})
  target_link_libraries(pawlind-${name} PRIVATE drive)
endforeach()
# The benchmark asks the local account server as the game's client does.
target_link_libraries(pawlind-bench PRIVATE PkgConfig::BACKEND)

add_custom_target(tidy COMMAND run-clang-tidy-16 -quiet -p ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/src/ USES_TERMINAL)
