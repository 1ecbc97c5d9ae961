# quenra_add_library(name [ENGINE] SOURCES file... [PUBLIC lib...] [PRIVATE lib...])
#
# One static library of a folder of src/, as every folder builds it: src/ on the include path
# of the library and of its users, so that headers are included by folder ("toolkit/twips.h").
# ENGINE marks a library on the C++ standard library only: Qt's code generators stay off for it,
# and it builds also in the projects that take the engine alone (the fuzz targets, the browser
# edition).
include_guard(GLOBAL)

set(QUENRA_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH QUENRA_SOURCE_ROOT)

function(quenra_add_library name)
  cmake_parse_arguments(L "ENGINE" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${QUENRA_SOURCE_ROOT})
  if(L_ENGINE)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  endif()
  target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
endfunction()
