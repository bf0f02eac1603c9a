# kalmora_add_layer(<layer> <libraries it may use>...): the static library kalmora_<layer>, whose
# sources the layer's own CMakeLists.txt adds. Its headers are reached as "<layer>/file.h"
# through an include root that holds this layer alone, so a layer sees its own headers and those
# of the layers it links, and an include of any other layer fails to build. A relative path
# ("../other/file.h") and a Qt module named in the include (<QtWidgets/QWidget>) get round the
# include roots; tests/layers catches those.
function(kalmora_add_layer layer)
    set(root ${CMAKE_BINARY_DIR}/include/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
    add_library(kalmora_${layer} STATIC)
    target_include_directories(kalmora_${layer} PUBLIC ${root})
    target_link_libraries(kalmora_${layer} PUBLIC ${ARGN} kalmora_options)
endfunction()
