# The product is built as layered static libraries, one per layer; a layer links only the
# layers below it, so an include of a higher layer fails at link time and in the tests of the
# lower layer. GLIMORA_LAYERS lists the layers from the bottom up; GLIMORA_LAYER_DEPS_<layer>
# lists what each one links (widgets and services do not know each other).
set(GLIMORA_LAYERS base document services widgets views windows shell app)
set(GLIMORA_LAYER_DEPS_base "")
set(GLIMORA_LAYER_DEPS_document base)
set(GLIMORA_LAYER_DEPS_services document base)
set(GLIMORA_LAYER_DEPS_widgets document base)
set(GLIMORA_LAYER_DEPS_views widgets services document base)
set(GLIMORA_LAYER_DEPS_windows views widgets services document base)
set(GLIMORA_LAYER_DEPS_shell windows views widgets services document base)
set(GLIMORA_LAYER_DEPS_app shell windows views widgets services document base)

# Creates the library of every layer (glimorabase, glimoradocument, ...) linked to its layers.
function(glimora_create_layers)
    set_property(GLOBAL PROPERTY GLIMORA_LAYERS_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    foreach(layer IN LISTS GLIMORA_LAYERS)
        add_library(glimora${layer} STATIC)
        target_compile_options(glimora${layer} PRIVATE -Wall -Wextra)
        foreach(dep IN LISTS GLIMORA_LAYER_DEPS_${layer})
            target_link_libraries(glimora${layer} PUBLIC glimora${dep})
        endforeach()
    endforeach()
endfunction()

# A loaded module: a shared library that the program opens when it first needs it
# (ModuleLibrary, app/modulelibrary.h), so that a heavy outside library it alone links is not
# loaded at every start. Its files are claimed by the layer whose code calls it
# (glimora_add_sources(MODULE <name> LAYER <layer> ...)) and follow that layer's include
# rule, but are built into the module, not the layer's library; the module links only Qt and
# its outside library, never a layer, and the layer's code reaches it through an interface of
# plain virtual functions. It is written next to the program (the build folder), where
# ModuleLibrary looks first; anything that links the layer builds it first.
function(glimora_add_module name layer)
    set(target glimora${name})
    add_library(${target} MODULE)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
    target_compile_definitions(${target} PRIVATE QT_NO_FOREACH QT_MESSAGELOGCONTEXT
        QT_DEPRECATED_WARNINGS)
    target_link_libraries(${target} PRIVATE Qt5::Core)
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    add_dependencies(glimora${layer} ${target})
endfunction()

# Claims files of the calling folder for one layer and adds them to that layer's library:
#   glimora_add_sources(LAYER <layer> [FILES pattern ...])
#   glimora_add_sources(MODULE <name> LAYER <layer> FILES pattern ...)
#   glimora_add_sources(EXECUTABLE FILES pattern ...)
# FILES names .cpp, .h and .ui files of the folder by name or by a glob ("appengine.*",
# "*command.*"); without it the whole folder is the layer's. EXECUTABLE claims the files the
# top level builds into the program itself. A folder that feeds two layers names the files of
# each, with a line on why, so that a new file there is claimed by no layer until someone
# decides where it goes: glimora_check_claims then stops the configure step. A pattern that
# claims nothing stops it as well.
function(glimora_add_sources)
    cmake_parse_arguments(ARG "EXECUTABLE" "LAYER;MODULE" "FILES" ${ARGN})
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${dir}")
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${folder}/CMakeLists.txt: glimora_add_sources does not know ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    if(ARG_EXECUTABLE AND NOT ARG_LAYER AND ARG_FILES)
        set(owner executable)
    elseif(NOT ARG_EXECUTABLE AND ARG_LAYER IN_LIST GLIMORA_LAYERS)
        set(owner "${ARG_LAYER}")
    else()
        message(FATAL_ERROR "${folder}/CMakeLists.txt: glimora_add_sources needs LAYER (one of ${GLIMORA_LAYERS}) or EXECUTABLE with FILES")
    endif()
    if(NOT ARG_FILES)
        set(ARG_FILES "*")
    endif()
    set(files)
    foreach(pattern IN LISTS ARG_FILES)
        file(GLOB matched CONFIGURE_DEPENDS "${dir}/${pattern}")
        list(FILTER matched INCLUDE REGEX "\\.(cpp|h|ui)$")
        if(NOT matched)
            message(FATAL_ERROR "${folder}/CMakeLists.txt: \"${pattern}\" of the ${owner} layer names no file")
        endif()
        list(APPEND files ${matched})
    endforeach()
    list(REMOVE_DUPLICATES files)
    set_property(GLOBAL APPEND PROPERTY GLIMORA_CLAIM_FOLDERS "${dir}")
    foreach(f IN LISTS files)
        file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${f}")
        set_property(GLOBAL APPEND PROPERTY GLIMORA_CLAIMS "${rel}|${owner}")
    endforeach()
    if(owner STREQUAL "executable")
        return()
    endif()
    if(ARG_MODULE)
        target_sources(glimora${ARG_MODULE} PRIVATE ${files})
    else()
        target_sources(glimora${owner} PRIVATE ${files})
    endif()
    foreach(f IN LISTS files)
        file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${f}")
        set_property(GLOBAL APPEND PROPERTY GLIMORA_LAYER_MAP "${rel} ${owner}")
    endforeach()
endfunction()

# Stops the configure step, naming each file and its folder, when a .cpp, .h or .ui file below
# a folder that claims files is claimed by no layer or by two, or when a top-level folder holds
# such files but claims none (it is missing from the folder list of CMakeLists.txt).
function(glimora_check_claims)
    get_property(folders GLOBAL PROPERTY GLIMORA_CLAIM_FOLDERS)
    get_property(claims GLOBAL PROPERTY GLIMORA_CLAIMS)
    list(REMOVE_DUPLICATES folders)
    foreach(claim IN LISTS claims)
        string(REPLACE "|" ";" parts "${claim}")
        list(GET parts 0 rel)
        list(GET parts 1 owner)
        list(APPEND "owners_${rel}" "${owner}")
    endforeach()
    set(problems "")
    foreach(dir IN LISTS folders)
        file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${dir}")
        file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui")
        list(SORT files)
        foreach(f IN LISTS files)
            file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${f}")
            list(LENGTH "owners_${rel}" count)
            if(count EQUAL 0)
                string(APPEND problems "\n  ${rel}: no layer claims it; add it to the list of its layer in ${folder}/CMakeLists.txt")
            elseif(count GREATER 1)
                string(REPLACE ";" " and " both "${owners_${rel}}")
                string(APPEND problems "\n  ${rel}: claimed by ${both}; ${folder}/CMakeLists.txt may name it once")
            endif()
        endforeach()
    endforeach()
    file(GLOB entries LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/*")
    list(SORT entries)
    foreach(entry IN LISTS entries)
        get_filename_component(name "${entry}" NAME)
        if(NOT IS_DIRECTORY "${entry}" OR entry IN_LIST folders
            OR name MATCHES "^(\\.|build)|^(benchmarks|cmake|docs|resources|scripts|tests)$"
            OR EXISTS "${entry}/CMakeCache.txt" OR entry STREQUAL CMAKE_BINARY_DIR)
            continue()
        endif()
        file(GLOB_RECURSE stray "${entry}/*.cpp" "${entry}/*.h")
        if(stray)
            string(APPEND problems "\n  ${name}/: holds program files but is not among the folders of CMakeLists.txt")
        endif()
    endforeach()
    if(problems)
        message(FATAL_ERROR "Every program file belongs to exactly one layer (docs/ARCHITECTURE.md):${problems}")
    endif()
endfunction()

# Checks the claims, then writes the layer map for the include check: "layer <layer> <layers it
# links>" lines, then one "file <path> <layer>" line per product file.
function(glimora_write_layer_map output)
    glimora_check_claims()
    get_property(entries GLOBAL PROPERTY GLIMORA_LAYER_MAP)
    list(SORT entries)
    set(content "")
    foreach(layer IN LISTS GLIMORA_LAYERS)
        string(REPLACE ";" " " deps "${GLIMORA_LAYER_DEPS_${layer}}")
        string(APPEND content "layer ${layer} ${deps}\n")
    endforeach()
    foreach(entry IN LISTS entries)
        string(APPEND content "file ${entry}\n")
    endforeach()
    file(GENERATE OUTPUT "${output}" CONTENT "${content}")
    glimora_write_layer_sources()
    # A layer without files yet still needs one source to be a library.
    foreach(layer IN LISTS GLIMORA_LAYERS)
        get_target_property(sources glimora${layer} SOURCES)
        if(NOT sources)
            set(stub "${CMAKE_BINARY_DIR}/layers/${layer}.cpp")
            file(WRITE "${stub}" "// The ${layer} layer has no files yet.\n")
            target_sources(glimora${layer} PRIVATE "${stub}")
        endif()
    endforeach()
endfunction()

# Writes the file only when its content differs, so that what depends on it is not rebuilt.
function(glimora_write_if_changed file content)
    if(EXISTS "${file}")
        file(READ "${file}" old)
    else()
        set(old "")
    endif()
    if(NOT old STREQUAL content)
        file(WRITE "${file}" "${content}")
    endif()
endfunction()

# The moc and uic step of a library (AUTOMOC, AUTOUIC) runs again when a file it has read
# changes or a list file of the folder that made the library does: here the top one, while the
# other folders add the files. A new class named in a folder's list, or a new file of a folder
# that claims all of its files, would thus never reach moc in an existing build, and the link
# would fail on its missing vtable. So every layer gets a list of its files, written only when
# a file comes or goes, among the list files of the folder that made the layers.
function(glimora_write_layer_sources)
    get_property(dir GLOBAL PROPERTY GLIMORA_LAYERS_DIR)
    get_property(entries GLOBAL PROPERTY GLIMORA_LAYER_MAP)
    list(SORT entries)
    foreach(layer IN LISTS GLIMORA_LAYERS)
        set(content "")
        foreach(entry IN LISTS entries)
            if(entry MATCHES " ${layer}$")
                string(APPEND content "${entry}\n")
            endif()
        endforeach()
        set(list_file "${CMAKE_BINARY_DIR}/layers/${layer}.sources")
        glimora_write_if_changed("${list_file}" "${content}")
        set_property(DIRECTORY "${dir}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
    endforeach()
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
    glimora_write_if_changed("${OUTPUT}" "${content}")
endfunction()

# Fuzzing (GLIMORA_FUZZ, clang only): every file is built with the coverage hooks of
# libFuzzer; the harnesses link the engine itself (glimora_add_fuzzer).
function(glimora_setup_fuzzing)
    if(NOT GLIMORA_FUZZ)
        return()
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "GLIMORA_FUZZ needs clang (scripts/fuzz.sh configures it)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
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

# The layer a test or benchmark links: LAYER, else GLIMORA_TEST_LAYER of its folder. A test
# links only the layer it tests and those below it.
function(glimora_test_layer out)
    cmake_parse_arguments(ARG "" "LAYER" "" ${ARGN})
    set(layer "${ARG_LAYER}")
    if(NOT layer)
        set(layer "${GLIMORA_TEST_LAYER}")
    endif()
    if(NOT layer OR NOT layer IN_LIST GLIMORA_LAYERS)
        message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: set GLIMORA_TEST_LAYER or LAYER to one of ${GLIMORA_LAYERS}")
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# One line per test: glimora_add_test(tst_name [LAYER layer] [SOURCES extra.cpp ...] [LABELS ...])
# The test is tst_name.cpp of the calling folder; it links its layer's library, the resources
# and the test support, and runs headless with its own temporary data folder.
function(glimora_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;LAYER" "SOURCES;LABELS" ${ARGN})
    glimora_test_layer(layer LAYER "${ARG_LAYER}")
    add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp" ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE glimoratestsupport glimora${layer} glimoraresources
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

# One line per benchmark: glimora_add_benchmark(bm_name [LAYER layer] [SOURCES ...])
function(glimora_add_benchmark name)
    cmake_parse_arguments(ARG "" "LAYER" "SOURCES" ${ARGN})
    glimora_test_layer(layer LAYER "${ARG_LAYER}")
    add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp" ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE glimorabenchsupport glimora${layer} glimoraresources
        benchmark::benchmark)
    add_dependencies(benchmarks ${name})
endfunction()

# One line per fuzz harness: glimora_add_fuzzer(fuzz_name [LAYER layer] [SOURCES extra.cpp ...])
# The harness is fuzz_name.cpp of the calling folder, a LLVMFuzzerTestOneInput. With
# GLIMORA_FUZZ it links libFuzzer and joins the target "fuzzers"; otherwise it is a replay
# program, registered as a test that runs every input of its corpus (corpus/fuzz_name).
function(glimora_add_fuzzer name)
    cmake_parse_arguments(ARG "" "LAYER" "SOURCES" ${ARGN})
    glimora_test_layer(layer LAYER "${ARG_LAYER}")
    add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp" ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE glimorafuzzsupport glimora${layer} glimoraresources)
    set(corpus "${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}")
    if(GLIMORA_FUZZ)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers ${name})
    else()
        target_link_libraries(${name} PRIVATE glimorafuzzreplay)
        add_test(NAME ${name} COMMAND ${name} "${corpus}")
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
            TIMEOUT 300
            LABELS fuzz)
    endif()
endfunction()
