# The library is a stack of layers, and a layer sees only its own headers and those of the layers below it.
#
# Includes are written from the root of the checkout, but the root is on no layer's include path. Each layer has a
# folder of links to its headers in the build tree instead, so an include that points upwards is simply not found.

# Makes `destination` hold a link to each of the headers, and no others.
function(_vantaframe_link_headers destination)
    file(MAKE_DIRECTORY ${destination})
    file(GLOB_RECURSE stale RELATIVE ${destination} ${destination}/*.h)
    foreach(header IN LISTS ARGN)
        list(REMOVE_ITEM stale ${header})
        if(NOT IS_SYMLINK ${destination}/${header})
            cmake_path(GET header PARENT_PATH folder)
            file(MAKE_DIRECTORY ${destination}/${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${destination}/${header} SYMBOLIC)
        endif()
    endforeach()
    foreach(header IN LISTS stale)
        file(REMOVE ${destination}/${header})
    endforeach()
endfunction()

# vantaframe_add_layer(<name> FOLDERS <folder>... [ONLY <regex>] [EXCEPT <regex>] [ABOVE <layer>] [USES <library>...]
#                      [PRECOMPILE <header>...] [INTERNAL])
#
# Adds the files of the folders to the library, as the object library <name>Layer. The headers of an INTERNAL layer
# are not offered to hosts.
function(vantaframe_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "INTERNAL" "ONLY;EXCEPT;ABOVE" "FOLDERS;USES;PRECOMPILE")

    set(files)
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.h ${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    if(layer_ONLY)
        list(FILTER files INCLUDE REGEX ${layer_ONLY})
    endif()
    if(layer_EXCEPT)
        list(FILTER files EXCLUDE REGEX ${layer_EXCEPT})
    endif()
    set(headers ${files})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    list(FILTER files INCLUDE REGEX "\\.cpp$")

    set(links ${PROJECT_BINARY_DIR}/layers/${name})
    _vantaframe_link_headers(${links} ${headers})
    add_library(${name}Headers INTERFACE)
    target_include_directories(${name}Headers INTERFACE ${links})
    if(layer_ABOVE)
        target_link_libraries(${name}Headers INTERFACE ${layer_ABOVE}Headers)
    endif()
    if(NOT layer_INTERNAL)
        target_include_directories(Vantaframe INTERFACE $<BUILD_INTERFACE:${links}>)
        set_property(TARGET Vantaframe APPEND PROPERTY VANTAFRAME_HEADERS ${headers})
    endif()

    if(files)
        add_library(${name}Layer OBJECT ${files})
        target_link_libraries(${name}Layer PRIVATE ${name}Headers ${layer_USES})
        target_precompile_headers(${name}Layer PRIVATE ${VANTAFRAME_STANDARD_HEADERS} ${layer_PRECOMPILE})
        target_sources(Vantaframe PRIVATE $<TARGET_OBJECTS:${name}Layer>)
        target_link_libraries(Vantaframe PRIVATE ${layer_USES})
    endif()
endfunction()
