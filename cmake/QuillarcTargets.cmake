# Shared helpers for the project's targets: warnings, include roots, tests.

set(QUILLARC_COMMON_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/app/common/src)

# The operating system whose side the platform layers build: the program's
# (app/common/src/platform) and the component library's own (modules/Vardix/*/platform),
# which implement each concern in a file named <concern>_<os>.cpp.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(QUILLARC_OS linux)
else()
    message(FATAL_ERROR "The platform layers have no implementation for ${CMAKE_SYSTEM_NAME}")
endif()

# Our own code builds warning-free; generated code is exempt.
function(quillarc_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Parsing the Qt and protobuf headers costs most of each compile of our sources and of the
# code qmlcachegen writes; compiling a library's sources in batches of eight parses them once
# a batch. A batch is one translation unit, so names local to a file (anonymous namespaces,
# statics) must differ between the files of one library.
function(quillarc_compile_in_batches target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# Code that every live value passes through, at the rate a vehicle sends them: built at -O0
# it cannot keep up with a busy vehicle, and the tests' and developers' build would show a
# window falling further and further behind. It is optimised in every build type; the
# rest of a Debug build stays as a debugger wants it. A debugger shows most locals of
# these libraries as optimised out: to step through them, configure without.
option(QUILLARC_OPTIMISE_LIVE_PATH "Optimise the libraries every live value passes through in the Debug build too" ON)
function(quillarc_optimise_always target)
    if(QUILLARC_OPTIMISE_LIVE_PATH)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O2>)
    endif()
endfunction()

# A static library of our own code. Its sources are collected in the global property
# QUILLARC_LIBRARY_SOURCES, where the translation catalogue of the library finds them.
#   quillarc_add_library(<name> SOURCES <files...> [PUBLIC_DEPS <targets...>] [PRIVATE_DEPS <targets...>])
function(quillarc_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    qt_add_library(${name} STATIC ${ARG_SOURCES})
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE absolute_sources)
    set_property(GLOBAL APPEND PROPERTY QUILLARC_LIBRARY_SOURCES ${absolute_sources})
    target_include_directories(${name} PUBLIC ${QUILLARC_COMMON_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    quillarc_set_warnings(${name})
    quillarc_compile_in_batches(${name})
endfunction()

# With a shared Qt, Qt scans every executable that links Qt Qml at build time for the QML
# modules its source folder imports, to deploy them beside it; a test is never deployed,
# and the scan of one whose QML imports the module "Vardix", which the program registers
# from C++ without a qmldir, says "qmldir file not found" as if it failed. A static Qt
# scans to link the QML plugins the executable needs: there every executable keeps it.
function(quillarc_skip_qml_deployment_scan target)
    get_target_property(qt_core_type Qt6::Core TYPE)
    if(qt_core_type STREQUAL "SHARED_LIBRARY")
        set_target_properties(${target} PROPERTIES QT_QML_MODULE_NO_IMPORT_SCAN TRUE)
    endif()
endfunction()

# A QtTest executable registered with CTest. Every test runs in a fresh HOME/XDG
# folder (tests/run-isolated.sh) so no real settings are touched.
#   quillarc_add_test(<name> SOURCES <files...> LIBS <targets...>
#                     [LABELS unit|integration|gui] [TIMEOUT <s>] [RENDERING] [AUDIO]
#                     [SOUND_DEVICES <devices...>])
# RENDERING runs the test under Xvfb with the OpenGL scene graph instead of the
# software one, for tests that check drawn pixels. AUDIO runs it beside a private
# sound server with silent devices (label audio); it is skipped where there is none.
# SOUND_DEVICES names what that server offers ("speaker", "microphone"; both when not
# given, none when given empty). The default TIMEOUT leaves a test that draws for a minute
# on an idle machine room for a busy one.
function(quillarc_add_test name)
    cmake_parse_arguments(ARG "RENDERING;AUDIO" "TIMEOUT" "SOURCES;LIBS;LABELS;SOUND_DEVICES" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test quillarc_test_waitceiling ${ARG_LIBS})
    quillarc_set_warnings(${name})
    quillarc_skip_qml_deployment_scan(${name})
    set(mode offscreen)
    if(ARG_RENDERING AND ARG_AUDIO)
        set(mode rendering-audio)
    elseif(ARG_RENDERING)
        set(mode rendering)
    elseif(ARG_AUDIO)
        set(mode audio)
    endif()
    if(ARG_AUDIO)
        list(APPEND ARG_LABELS audio)
    endif()
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/run-isolated.sh ${mode} $<TARGET_FILE:${name}>)
    # A fresh build has no record of how long each test took; the time-out is the best guess,
    # so CTest starts the long ones first instead of finishing on one of them alone.
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
    if(ARG_AUDIO)
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
    if(DEFINED ARG_SOUND_DEVICES OR "SOUND_DEVICES" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
        list(JOIN ARG_SOUND_DEVICES " " devices)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QUILLARC_SOUND_DEVICES=${devices}")
    endif()
endfunction()

# A Qt Quick Test executable: the tst_*.qml files of QML_DIR run in an engine
# that the setup object in SOURCES prepares (QUICK_TEST_MAIN_WITH_SETUP).
#   quillarc_add_quick_test(<name> SOURCES <files...> QML_DIR <dir> LIBS <targets...>
#                           [LABELS ...] [TIMEOUT <s>] [RENDERING])
function(quillarc_add_quick_test name)
    cmake_parse_arguments(ARG "RENDERING" "QML_DIR;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    set(options LABELS ${ARG_LABELS})
    if(ARG_TIMEOUT)
        list(APPEND options TIMEOUT ${ARG_TIMEOUT})
    endif()
    if(ARG_RENDERING)
        list(APPEND options RENDERING)
    endif()
    quillarc_add_test(${name} SOURCES ${ARG_SOURCES} LIBS Qt6::QuickTest ${ARG_LIBS} ${options})
    target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}")
endfunction()
