# Headers are included by their path from the top of the source tree ("rules/character.h").
# Each library publishes an include root of its own, holding a link to its folder and nothing
# else, so a target sees the headers of the libraries it links and no others: a dependency
# left out of target_link_libraries fails to compile instead of linking by luck.
#
#   ostrel_headers(<target> <folder>)   e.g. ostrel_headers(rules rules)
#
# Two libraries of one folder (cp932, dice) publish the same folder.
function(ostrel_headers target folder)
  string(MAKE_C_IDENTIFIER "${folder}" key)
  set(root "${PROJECT_BINARY_DIR}/include-roots/${key}")
  set(link "${root}/${folder}")
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
