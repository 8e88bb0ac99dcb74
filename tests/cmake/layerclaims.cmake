# Configures copies of the source tree, each with one fault in the layer claims, and expects
# the configure step to stop and name the file and its folder.
#   cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DGENERATOR=<generator> -P layerclaims.cmake

# A copy that links every entry of the tree but one folder, whose files are linked one by one
# so that a case can add a file there or change its CMakeLists.txt.
function(mirror_tree out folder)
    file(REMOVE_RECURSE "${out}")
    file(MAKE_DIRECTORY "${out}/${folder}")
    file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^(\\.|build)" OR EXISTS "${SOURCE}/${entry}/CMakeCache.txt")
            continue()
        endif()
        if(entry STREQUAL folder)
            file(GLOB inner RELATIVE "${SOURCE}/${entry}" "${SOURCE}/${entry}/*")
            foreach(f IN LISTS inner)
                file(CREATE_LINK "${SOURCE}/${entry}/${f}" "${out}/${entry}/${f}" SYMBOLIC)
            endforeach()
        else()
            file(CREATE_LINK "${SOURCE}/${entry}" "${out}/${entry}" SYMBOLIC)
        endif()
    endforeach()
endfunction()

# Replaces the link to a folder's CMakeLists.txt by a copy with one more line.
function(append_claim out folder line)
    file(READ "${SOURCE}/${folder}/CMakeLists.txt" lists)
    file(REMOVE "${out}/${folder}/CMakeLists.txt")
    file(WRITE "${out}/${folder}/CMakeLists.txt" "${lists}\n${line}\n")
endfunction()

function(expect_refusal name)
    file(REMOVE_RECURSE "${WORK}/${name}-build")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}/${name}" -B "${WORK}/${name}-build"
        -G "${GENERATOR}" -DGLIMORA_BUILD_TESTS=OFF -DGLIMORA_BUILD_BENCHMARKS=OFF
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(SEND_ERROR "${name}: the configure step went through")
        return()
    endif()
    foreach(expected IN LISTS ARGN)
        string(FIND "${output}" "${expected}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${name}: the configure step did not say \"${expected}\":\n${output}")
        endif()
    endforeach()
    file(REMOVE_RECURSE "${WORK}/${name}" "${WORK}/${name}-build")
endfunction()

# A new file in a folder that feeds three layers.
mirror_tree("${WORK}/unclaimed" capture)
file(WRITE "${WORK}/unclaimed/capture/framecache.cpp" "// A stage nobody has placed yet.\n")
expect_refusal(unclaimed
    "capture/framecache.cpp: no layer claims it; add it to the list of its layer in capture/CMakeLists.txt")

# A dialog whose name looks like the camera stack's: no pattern takes it onto the services layer.
mirror_tree("${WORK}/lookalike" device)
file(WRITE "${WORK}/lookalike/device/zelsetupdialog.h"
    "#pragma once\n\n#include <QDialog>\n\nclass ZelSetupDialog : public QDialog\n{\n};\n")
expect_refusal(lookalike
    "device/zelsetupdialog.h: no layer claims it; add it to the list of its layer in device/CMakeLists.txt")

# A file two layers claim.
mirror_tree("${WORK}/twice" device)
append_claim("${WORK}/twice" device "glimora_add_sources(LAYER base FILES noisepool.*)")
expect_refusal(twice "device/noisepool.cpp: claimed by services and base"
    "device/noisepool.h: claimed by services and base")

# A claim of a file that is gone.
mirror_tree("${WORK}/stale" reports)
append_claim("${WORK}/stale" reports "glimora_add_sources(LAYER windows FILES oldpreview.*)")
expect_refusal(stale "reports/CMakeLists.txt: \"oldpreview.*\" of the windows layer names no file")

# A new top-level folder with program files that the folder list does not know.
mirror_tree("${WORK}/stray" audio)
file(WRITE "${WORK}/stray/audio/mixer.cpp" "// A subsystem nobody has placed yet.\n")
expect_refusal(stray "audio/: holds program files but is not among the folders")
