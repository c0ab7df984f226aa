# Every library of the project sees only the headers of the libraries it links. Its headers
# are linked, under their paths from the project root, into an include folder of its own in
# the build tree (build/include/<library>/platform/gfx/bitmap.h); that folder is its public
# include path. A file includes "platform/gfx/bitmap.h" as before, but a header of a library
# its target does not link is not found.
set(VARENDAL_STAGED_INCLUDES ${CMAKE_BINARY_DIR}/include)
file(REMOVE_RECURSE ${VARENDAL_STAGED_INCLUDES})

# Links `files` (absolute paths in the source tree) into the include folder of `target` and
# returns that folder in `out`.
function(varendal_stage_headers target out)
  set(folder ${VARENDAL_STAGED_INCLUDES}/${target})
  file(MAKE_DIRECTORY ${folder})
  foreach(file ${ARGN})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
    get_filename_component(parent ${folder}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${file} ${folder}/${relative} SYMBOLIC)
  endforeach()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# Makes the whole folder `relative` (from the project root) visible to `target`: the test,
# benchmark and fuzzer helpers, which every program of their folder may use.
function(varendal_stage_folder target scope relative)
  set(folder ${VARENDAL_STAGED_INCLUDES}/${target})
  get_filename_component(parent ${folder}/${relative} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${relative} ${folder}/${relative} SYMBOLIC)
  target_include_directories(${target} ${scope} ${folder})
endfunction()

# A library of the current folder: the .cpp and .h files whose names (without the
# extension) match FILES (every file by default) and none of EXCLUDE; RECURSE takes
# subfolders too. Files ending in _main.cpp are programs and left out. It links DEPS
# publicly, so what it stands on is visible to what stands on it. Without a .cpp file it is
# a header-only (interface) library.
function(varendal_layer name)
  cmake_parse_arguments(ARG "RECURSE" "" "FILES;EXCLUDE;DEPS" ${ARGN})
  if(NOT ARG_FILES)
    set(ARG_FILES "*")
  endif()
  set(glob GLOB)
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  set(files)
  foreach(pattern ${ARG_FILES})
    file(${glob} found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.h)
    list(APPEND files ${found})
  endforeach()
  foreach(pattern ${ARG_EXCLUDE})
    file(${glob} found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.h)
    if(found)
      list(REMOVE_ITEM files ${found})
    endif()
  endforeach()
  list(FILTER files EXCLUDE REGEX "_main\\.cpp$")
  list(REMOVE_DUPLICATES files)
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(headers ${files})
  list(FILTER headers INCLUDE REGEX "\\.h$")

  varendal_stage_headers(${name} include_folder ${headers})
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} PUBLIC ${include_folder})
    varendal_warnings(${name})
  else()
    add_library(${name} INTERFACE ${headers})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${include_folder})
  endif()
endfunction()
