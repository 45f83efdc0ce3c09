# The tests that play the game itself.
set(scripts ${CMAKE_SOURCE_DIR}/tools/scripts)

# Each tests/play/NAME.play or NAME.sh is a test, run from the top of the repository.
file(GLOB stories CONFIGURE_DEPENDS tests/play/*.play tests/play/*.sh)
foreach(story ${stories})
  cmake_path(GET story FILENAME name)
  add_test(NAME play.${name}
    COMMAND ${scripts}/play.sh ${CMAKE_BINARY_DIR}/pawlind-drive ${story}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # The cost makes these start before the many short unit tests.
  set_tests_properties(play.${name} PROPERTIES LABELS play COST 10 ${test_properties})
endforeach()

# The pace: the second chapter can be won, but neither unopposed nor by a grind, and a new board gets going.
add_test(NAME balance.stages COMMAND pawlind-balance stages --to 20)
set_tests_properties(balance.stages PROPERTIES ${test_properties}
  FAIL_REGULAR_EXPRESSION "chapter 2: [0-9]+ battles, (0|[0-9][0-9]) of them lost")
add_test(NAME balance.board COMMAND pawlind-balance board --to 4 --hours 0.05)
set_tests_properties(balance.board PROPERTIES ${test_properties})

# These install the game and run it in a real window, each on a screen of its own.
foreach(name bad_input desktop still)
  add_test(NAME window.${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/window/${name}.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(window.${name} PROPERTIES LABELS window ${test_properties})
endforeach()

add_test(NAME keyring COMMAND ${scripts}/with_keyring.sh $<TARGET_FILE:platform_tests> --gtest_filter=Keyring.*)
set_tests_properties(keyring PROPERTIES ${test_properties})
