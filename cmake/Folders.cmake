include(GoogleTest)

# No test may reach the desktop's keyring, nor wait on its prompt.
set(test_properties ENVIRONMENT DBUS_SESSION_BUS_ADDRESS=disabled: TIMEOUT 600)

# Makes the library of src/<name>/ and, from tests/<name>/, its test program <name>_tests.
function(pawlind_folder name)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE src)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
  endif()

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS tests/${name}/*.cpp)
  if(tests)
    add_executable(${name}_tests ${tests})
    target_include_directories(${name}_tests PRIVATE tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_PRIVATE} GTest::gtest_main)
    if(NOT name MATCHES "^(platform|engine|core|local_backend)$")
      target_link_libraries(${name}_tests PRIVATE drive)
    endif()
    add_dependencies(${name}_tests sounds)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      NO_PRETTY_VALUES PROPERTIES ${test_properties})
  endif()
endfunction()
