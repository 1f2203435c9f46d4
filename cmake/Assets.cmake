# The target fretkeep_assets fills <build>/assets with all that ships: the atlas, data, sounds and licences.
set(FRETKEEP_ASSETS ${CMAKE_BINARY_DIR}/assets)

block()
    set(sources ${CMAKE_SOURCE_DIR}/assets)
    file(MAKE_DIRECTORY ${FRETKEEP_ASSETS})

    # Bakes one source to a sheet of its own, and lists that in `sheets`.
    function(bake_sheet kind name source)
        string(REPLACE "/" "-" file "${kind}-${name}")
        set(sheet ${CMAKE_BINARY_DIR}/sheets/${file})
        add_custom_command(OUTPUT ${sheet} COMMAND baker ${kind} ${name} ${source} ${sheet}
            DEPENDS baker ${source} COMMENT "Baking ${name}" VERBATIM)
        set(sheets ${sheets} ${sheet} PARENT_SCOPE)
    endfunction()

    foreach(weight Black Bold)
        find_file(FRETKEEP_FONT_${weight} Mplus2-${weight}.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
        bake_sheet(font ${weight} ${FRETKEEP_FONT_${weight}})
    endforeach()

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${sources}/art ${sources}/art/*.svg)
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.svg$" "" name ${drawing})
        bake_sheet(art ${name} ${sources}/art/${drawing})
    endforeach()

    set(outputs ${FRETKEEP_ASSETS}/atlas.txt ${FRETKEEP_ASSETS}/atlas.rgba)
    add_custom_command(OUTPUT ${outputs} COMMAND baker pack ${FRETKEEP_ASSETS} ${sheets}
        DEPENDS baker ${sheets} COMMENT "Packing the atlas" VERBATIM)

    file(GLOB_RECURSE copied CONFIGURE_DEPENDS RELATIVE ${sources}
        ${sources}/data/*.json ${sources}/sounds/*.wav ${sources}/licences/*.txt)
    foreach(file IN LISTS copied)
        add_custom_command(OUTPUT ${FRETKEEP_ASSETS}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${sources}/${file} ${FRETKEEP_ASSETS}/${file}
            DEPENDS ${sources}/${file} COMMENT "Copying ${file}" VERBATIM)
        list(APPEND outputs ${FRETKEEP_ASSETS}/${file})
    endforeach()

    add_custom_target(fretkeep_assets ALL DEPENDS ${outputs})
endblock()
