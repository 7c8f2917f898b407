# Makes the four supplied bases in SUPPLIED_BASES_DIR, which holds nothing else.

find_program(SQLITE_SHELL sqlite3 REQUIRED)
set(SUPPLIED_BASES_DIR ${PROJECT_BINARY_DIR}/bases)

# Makes the base `file` from `script`; further arguments are the CSV files that the script imports.
# The base is written aside, so that a failed script leaves nothing that looks finished.
function(supplied_base file script)
    set(base ${SUPPLIED_BASES_DIR}/${file})
    set(aside ${PROJECT_BINARY_DIR}/${file}.new)
    set(sources ${script} ${ARGN})
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
    add_custom_command(
        OUTPUT ${base}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SUPPLIED_BASES_DIR}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${aside}
        COMMAND ${SQLITE_SHELL} -batch -bail ${aside} ".read ${script}"
        COMMAND ${CMAKE_COMMAND} -E rename ${aside} ${base}
        DEPENDS ${sources}
        WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
        VERBATIM)
    set(SUPPLIED_BASES ${SUPPLIED_BASES} ${base} PARENT_SCOPE)
endfunction()

supplied_base(C3.2.mdb working.sql foods.csv)
supplied_base(Report.mdb report.sql)
supplied_base(Arhiv.mdb archive.sql)
supplied_base(Fizo.mdb physiology.sql loads.csv insulin.csv)
add_custom_target(supplied_bases ALL DEPENDS ${SUPPLIED_BASES})
