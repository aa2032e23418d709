# Renders assets/, packs the two archives and embeds it all in the library `resources`.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(rendered ${PROJECT_BINARY_DIR}/assets)
set(asset_tools ${PROJECT_SOURCE_DIR}/tools/assets)
if(DEFINED ENV{VOIDHOP_ASSET_CACHE})
    set(asset_cache $ENV{VOIDHOP_ASSET_CACHE})
else()
    set(asset_cache ${PROJECT_BINARY_DIR}/asset-cache)
endif()

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* ${asset_tools}/*.py)
add_custom_command(
    OUTPUT ${rendered}/stamp
    COMMAND Python3::Interpreter -B ${asset_tools}/build_assets.py
            ${PROJECT_SOURCE_DIR}/assets ${rendered} ${asset_cache}
    COMMAND ${CMAKE_COMMAND} -E touch ${rendered}/stamp
    DEPENDS ${asset_sources}
    COMMENT "Rendering art and sound")

set(packer ${PROJECT_SOURCE_DIR}/tools/pack/pack_archive.py)
foreach(archive ingame level)
    add_custom_command(
        OUTPUT ${rendered}/${archive}.xba
        COMMAND Python3::Interpreter -B ${packer} ${rendered}/${archive} ${rendered}/${archive}.xba
        DEPENDS ${rendered}/stamp ${packer}
        COMMENT "Packing ${archive}.xba")
    list(APPEND archives ${rendered}/${archive}.xba)
endforeach()

add_custom_command(
    OUTPUT ${rendered}/BuiltInResources.cpp
    COMMAND Python3::Interpreter -B ${asset_tools}/embed.py
            ${rendered} ${rendered}/BuiltInResources.cpp
    DEPENDS ${rendered}/stamp ${archives}
    COMMENT "Embedding the assets")

add_library(resources STATIC ${rendered}/BuiltInResources.cpp)
target_link_libraries(resources PUBLIC platform)
