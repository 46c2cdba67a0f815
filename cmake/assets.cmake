# Assets are baked at build time by small tools, then embedded or laid out for the player.

set(TARNVIK_ASSETS ${CMAKE_BINARY_DIR}/assets)

# tarnvik_bake(<tool> OUTPUTS <file>... [ARGS <argument>...] [DEPENDS <file or target>...])
# Runs "<tool> <assets folder> <argument>...". The outputs are named relative to the assets folder; those under
# play/ are the player's files. The target <tool>_output stands for them.
function(tarnvik_bake tool)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OUTPUTS;ARGS;DEPENDS")
  list(TRANSFORM arg_OUTPUTS PREPEND ${TARNVIK_ASSETS}/)
  foreach(output IN LISTS arg_OUTPUTS)
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
  endforeach()
  add_custom_command(
    OUTPUT ${arg_OUTPUTS}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:${tool}> ${TARNVIK_ASSETS} ${arg_ARGS}
    DEPENDS ${tool} ${arg_DEPENDS}
    COMMENT "Running ${tool}"
    VERBATIM)
  add_custom_target(${tool}_output DEPENDS ${arg_OUTPUTS})
  add_dependencies(tarnvik_assets ${tool}_output)
endfunction()

# tarnvik_embed(<library> FILES <file>...)
# Whatever links <library> directly finds each baked file as the Qt resource ":/<file>".
function(tarnvik_embed library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES")
  set(entries "")
  foreach(file IN LISTS arg_FILES)
    string(APPEND entries "<file alias=\"${file}\">${TARNVIK_ASSETS}/${file}</file>\n")
  endforeach()
  set(stem ${CMAKE_CURRENT_BINARY_DIR}/${library})
  file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
  list(TRANSFORM arg_FILES PREPEND ${TARNVIK_ASSETS}/)
  add_custom_command(
    OUTPUT ${stem}.cpp
    COMMAND Qt6::rcc --name ${library} --format-version 1 --output ${stem}.cpp ${stem}.qrc
    DEPENDS ${stem}.qrc ${arg_FILES}
    VERBATIM)
  add_library(${library} OBJECT ${stem}.cpp)
  target_link_libraries(${library} PUBLIC Qt6::Core)
endfunction()
