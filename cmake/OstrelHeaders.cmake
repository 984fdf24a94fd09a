# Headers are included by their path from the top of the source tree ("rules/character.h").
# Each library publishes an include root of its own, holding links to its headers and nothing
# else, so a target sees the headers of the libraries it links and no others: a dependency
# left out of target_link_libraries fails to compile instead of linking by luck.
#
#   ostrel_headers(<target> <folder>)                  the whole folder, e.g. (rules rules)
#   ostrel_headers(<target> <folder> FILES <h>...)     only these headers of the folder
#
# A folder that holds another library's folder publishes its own headers by FILES, so that
# linking it never reaches the headers of the folder inside (ui/platform and ui/platform/qt).
# Two libraries of one folder (cp932, dice) publish the same folder.
function(ostrel_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES")
  if(arg_FILES)
    set(root "${PROJECT_BINARY_DIR}/include-roots/by-target/${target}")
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(header IN LISTS arg_FILES)
      if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${folder}/${header}")
        message(FATAL_ERROR "ostrel_headers(${target}): ${folder}/${header} does not exist")
      endif()
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}/${header}" "${root}/${folder}/${header}"
           SYMBOLIC)
    endforeach()
  else()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set(root "${PROJECT_BINARY_DIR}/include-roots/${key}")
    set(link "${root}/${folder}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
