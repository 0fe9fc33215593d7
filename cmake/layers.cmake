# Include directories that show each layer only what it may see.
#
# Sources spell every include from the top of the tree ("toolkit/tk_app.h",
# "cm/props.h"). A library of the program sees its own directory whole,
# privately, and hands on to whoever links it only its public headers. Both
# are directories of links in the build tree, made here at configure time,
# because the headers sit in the source tree beside the private ones:
#   layers/own/<subsystem>/<subsystem>   -> the subsystem's directory
#   layers/api/<target>/<subsystem>/<h>  -> each public header
# So a layer that includes a private header of another, or a header of a
# layer it does not link, fails to compile.
#
# tav3demo_layer(<target> <subsystem> [PUBLIC_HEADERS <header>...])
function(tav3demo_layer target subsystem)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC_HEADERS")
  set(own ${PROJECT_BINARY_DIR}/layers/own/${subsystem})
  if(NOT IS_SYMLINK ${own}/${subsystem})
    file(MAKE_DIRECTORY ${own})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${subsystem} ${own}/${subsystem} SYMBOLIC)
  endif()
  target_include_directories(${target} PRIVATE ${own})

  if(NOT arg_PUBLIC_HEADERS)
    return()
  endif()
  # Made afresh, so that a header taken off the list is no longer seen.
  set(api ${PROJECT_BINARY_DIR}/layers/api/${target})
  file(REMOVE_RECURSE ${api})
  file(MAKE_DIRECTORY ${api}/${subsystem})
  foreach(header ${arg_PUBLIC_HEADERS})
    set(source ${PROJECT_SOURCE_DIR}/${subsystem}/${header})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "${target}: public header ${subsystem}/${header} does not exist")
    endif()
    file(CREATE_LINK ${source} ${api}/${subsystem}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${api})
endfunction()
