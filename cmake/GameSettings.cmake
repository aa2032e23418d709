# What a publisher fills in, for example with -DVOIDHOP_API_KEY=... The defaults lead nowhere.

function(voidhop_setting name default description)
    set(VOIDHOP_${name} "${default}" CACHE STRING "${description}")
    set_property(SOURCE src/game/model/BuildSettings.cpp APPEND PROPERTY
                 COMPILE_DEFINITIONS VOIDHOP_${name}="${VOIDHOP_${name}}")
endfunction()

voidhop_setting(API_PATH "https://api.voidhop.invalid/" "The game's server, ending in /")
voidhop_setting(API_KEY "00000000000000000000000000000000" "Its key: 32 hexadecimal digits")
voidhop_setting(DEFAULT_ASSET_PATH "https://assets.voidhop.invalid/" "The asset host, ending in /")
voidhop_setting(ITUNES_LINK "https://store.voidhop.invalid/" "The game's store page")
voidhop_setting(PELLICOR_LINK "https://community.voidhop.invalid/" "The community board")
voidhop_setting(FORCED_LANGUAGE "" "A language code to use in place of the user's")
