# The target `sounds` renders each assets/sound/NAME.abc to built/sound/NAME.ogg.
# The sound font is under the MIT licence, with some samples in the public domain.
find_file(PAWLIND_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(render_sound ${CMAKE_SOURCE_DIR}/tools/scripts/render_sound.sh)
file(GLOB scores CONFIGURE_DEPENDS assets/sound/*.abc)
set(clips)
foreach(score ${scores})
  cmake_path(GET score STEM name)
  set(clip ${CMAKE_BINARY_DIR}/built/sound/${name}.ogg)
  add_custom_command(OUTPUT ${clip}
    COMMAND ${render_sound} ${score} ${PAWLIND_SOUND_FONT} ${clip}
    DEPENDS ${score} ${render_sound}
    COMMENT "Rendering the sound ${name}"
    VERBATIM)
  list(APPEND clips ${clip})
endforeach()
add_custom_target(sounds DEPENDS ${clips})
