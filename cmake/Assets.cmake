# Programs look for their packaged data beside themselves; in a build tree that is the source folder.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
