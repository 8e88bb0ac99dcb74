# Helpers shared by the folders of the project.

# Adds every .cpp, .h and .ui file of the calling folder (not its subfolders) to the core
# library. EXCLUDE names files of the folder to leave out.
function(glimora_add_sources)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM files "${CMAKE_CURRENT_SOURCE_DIR}/${ex}")
    endforeach()
    if(files)
        target_sources(glimoracore PRIVATE ${files})
    endif()
endfunction()

# Writes a .qrc file listing every file below BASE_DIR under the resource PREFIX.
# Files are aliased by their path relative to BASE_DIR.
function(glimora_generate_qrc OUTPUT PREFIX BASE_DIR)
    cmake_parse_arguments(ARG "" "" "EXTRA_FILES;EXTRA_ALIASES" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${BASE_DIR}/*")
    list(SORT files)
    set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"${PREFIX}\">\n")
    foreach(f IN LISTS files)
        file(RELATIVE_PATH rel "${BASE_DIR}" "${f}")
        if(rel MATCHES "(^|/)\\.|\\.ts$|README")
            continue()
        endif()
        string(APPEND content "    <file alias=\"${rel}\">${f}</file>\n")
    endforeach()
    list(LENGTH ARG_EXTRA_FILES n)
    if(n GREATER 0)
        math(EXPR last "${n} - 1")
        foreach(i RANGE ${last})
            list(GET ARG_EXTRA_FILES ${i} f)
            list(GET ARG_EXTRA_ALIASES ${i} a)
            string(APPEND content "    <file alias=\"${a}\">${f}</file>\n")
        endforeach()
    endif()
    string(APPEND content "</qresource>\n</RCC>\n")
    if(EXISTS "${OUTPUT}")
        file(READ "${OUTPUT}" old)
    else()
        set(old "")
    endif()
    if(NOT old STREQUAL content)
        file(WRITE "${OUTPUT}" "${content}")
    endif()
endfunction()

function(glimora_setup_sanitizer)
    if(GLIMORA_SANITIZE STREQUAL "address")
        add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        add_link_options(-fsanitize=address,undefined)
    elseif(GLIMORA_SANITIZE STREQUAL "thread")
        add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
        add_link_options(-fsanitize=thread)
    elseif(GLIMORA_SANITIZE)
        message(FATAL_ERROR "GLIMORA_SANITIZE: use address or thread")
    endif()
endfunction()

# One line per test: glimora_add_test(tst_name [SOURCES extra.cpp ...] [LABELS ...])
# The test is tst_name.cpp of the calling folder; it links the core library, the resources
# and the test support, and runs headless with its own temporary data folder.
function(glimora_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LABELS" ${ARGN})
    add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp" ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE glimoratestsupport glimoracore glimoraresources
        Qt5::Test)
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GLIMORA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;LC_ALL=C.UTF-8"
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}")
endfunction()

# One line per benchmark: glimora_add_benchmark(bm_name [SOURCES ...])
function(glimora_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp" ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE glimorabenchsupport glimoracore glimoraresources
        benchmark::benchmark)
    add_dependencies(benchmarks ${name})
endfunction()
