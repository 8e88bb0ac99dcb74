# Builds a small project on the layer libraries of cmake/Glimora.cmake, then adds a class with
# Q_OBJECT to one folder's list and a new file with another to a folder that claims all of its
# files, and expects the next incremental build to run moc on both, link and run.
#   cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -DCOMPILER=<C++ compiler> -P newclass.cmake

set(project "${WORK}/project")
set(build "${WORK}/build")
file(REMOVE_RECURSE "${WORK}")

# A class the program asks its class name: the link and the answer need its moc output.
function(write_class folder name)
    file(WRITE "${project}/${folder}/${name}.h"
        "#pragma once\n\n#include <QObject>\n\nclass ${name} : public QObject\n{\n"
        "    Q_OBJECT\n\npublic:\n    ${name}();\n};\n")
    file(WRITE "${project}/${folder}/${name}.cpp"
        "#include \"${name}.h\"\n\n${name}::${name}() = default;\n")
endfunction()

function(write_main)
    set(includes "")
    set(checks "")
    foreach(name IN LISTS ARGN)
        string(APPEND includes "#include \"${name}.h\"\n")
        string(APPEND checks "    if (std::strcmp(${name}().metaObject()->className(), \"${name}\"))\n"
            "        return 1;\n")
    endforeach()
    file(WRITE "${project}/main.cpp"
        "#include <cstring>\n\n${includes}\nint main()\n{\n${checks}    return 0;\n}\n")
endfunction()

function(build step)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step}: the build failed:\n${output}")
    endif()
    execute_process(COMMAND "${build}/program" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step}: a class does not know its name (${result})")
    endif()
endfunction()

file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.16)
project(newclass LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_AUTOMOC ON)
list(APPEND CMAKE_MODULE_PATH \"${SOURCE}/cmake\")
include(Glimora)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core)
glimora_create_layers()
target_include_directories(glimorabase PUBLIC listed)
target_include_directories(glimorawidgets PUBLIC whole)
target_link_libraries(glimorabase PUBLIC Qt5::Core)
add_subdirectory(listed)
add_subdirectory(whole)
glimora_write_layer_map(\"\${CMAKE_CURRENT_BINARY_DIR}/layers.map\")
add_executable(program main.cpp)
target_link_libraries(program PRIVATE glimoraapp)
")
file(WRITE "${project}/listed/CMakeLists.txt" "glimora_add_sources(LAYER base FILES First.*)\n")
file(WRITE "${project}/whole/CMakeLists.txt" "glimora_add_sources(LAYER widgets)\n")
write_class(listed First)
write_class(whole Second)
write_main(First Second)
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${COMPILER}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the configure step failed:\n${output}")
endif()
build("first build")

write_class(listed Third)
file(APPEND "${project}/listed/CMakeLists.txt" "glimora_add_sources(LAYER base FILES Third.*)\n")
write_class(whole Fourth)
write_main(First Second Third Fourth)
build("build after two new classes")
file(REMOVE_RECURSE "${WORK}")
