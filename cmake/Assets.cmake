# Programs look for their packaged data beside themselves; in a build tree that is the source folder.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

# The list against which the game checks its installation when it starts.
file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
  assets/*.abc assets/*.json assets/*.svg)
list(JOIN asset_names "\n" asset_list)
file(WRITE ${CMAKE_BINARY_DIR}/built/assets.txt "${asset_list}\n")
