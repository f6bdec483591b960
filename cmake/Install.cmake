# `cmake --install` gives the library, the headers that hosts may include, and a CMake package:
#
#     find_package(Vantaframe 1.0 REQUIRED)
#     target_link_libraries(host PRIVATE Vantaframe::Vantaframe)
#
# Headers keep the paths below the checkout's root by which they include each other.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VANTAFRAME_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vantaframe)
set(VANTAFRAME_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantaframe)

target_include_directories(Vantaframe INTERFACE $<INSTALL_INTERFACE:${VANTAFRAME_INSTALL_INCLUDEDIR}>)
install(TARGETS Vantaframe EXPORT VantaframeTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development)
# The web engine's plug-in goes beside the library, where the library looks for it.
if(TARGET VantaframeWebEngine)
    install(TARGETS VantaframeWebEngine LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime)
endif()

get_target_property(vantaframe_headers Vantaframe VANTAFRAME_HEADERS)
foreach(header IN LISTS vantaframe_headers)
    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${header} DESTINATION ${VANTAFRAME_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
endforeach()

install(EXPORT VantaframeTargets NAMESPACE Vantaframe:: DESTINATION ${VANTAFRAME_INSTALL_CMAKEDIR}
    COMPONENT Development)
configure_package_config_file(cmake/VantaframeConfig.cmake.in ${PROJECT_BINARY_DIR}/VantaframeConfig.cmake
    INSTALL_DESTINATION ${VANTAFRAME_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VantaframeConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VantaframeConfig.cmake ${PROJECT_BINARY_DIR}/VantaframeConfigVersion.cmake
    DESTINATION ${VANTAFRAME_INSTALL_CMAKEDIR} COMPONENT Development)
