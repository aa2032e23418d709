# The game's variants and the tools.

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/levels ${PROJECT_BINARY_DIR}/bin/levels SYMBOLIC)

voidhop_program(voidhop-clipshot SOURCES tools/clipshot/Main.cpp LINK resources)
target_compile_definitions(voidhop-clipshot PRIVATE VOIDHOP_RENDERED_ASSETS="${rendered}")

voidhop_program(voidhop SOURCES src/apps/Voidhop.cpp LINK views resources)
voidhop_program(voidhop-desktop SOURCES src/apps/VoidhopDesktop.cpp LINK views resources)
voidhop_program(voidhop-editor SOURCES src/apps/VoidhopEditor.cpp LINK views resources)
