# Shared build helpers.

# dorvu_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [XVFB])
# One Qt Test executable per unit; every test runs headless in its own sandbox (see tests/support).
function(dorvu_add_test)
    cmake_parse_arguments(T "XVFB" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${T_NAME} PRIVATE dorvu_testsupport Qt6::Test ${T_LIBS})
    if(T_XVFB)
        set(command xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${T_NAME}>)
        set(platform xcb)
    else()
        set(command $<TARGET_FILE:${T_NAME}>)
        set(platform offscreen)
    endif()
    set(environment "QTWEBENGINE_DISABLE_SANDBOX=1;QT_LOGGING_RULES=qt.webenginecontext.info=false;DORVU_BIN_DIR=${CMAKE_BINARY_DIR}/bin;DORVU_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    # A long executable whose functions stand alone (DORVU_SPLIT_<name> lists them) runs as one
    # test per function, so that CTest fits them in among the other tests; one at a time (each
    # starts whole programs, and a busy machine has no room for several), as when they ran in one
    # process. <name>_functions fails when the executable has a function the list lacks, so none
    # is left out of the run.
    dorvu_tests_of(${T_NAME} tests)
    if(DEFINED DORVU_SPLIT_${T_NAME})
        foreach(function ${DORVU_SPLIT_${T_NAME}})
            add_test(NAME ${T_NAME}_${function} COMMAND ${command} ${function})
        endforeach()
        string(REPLACE ";" "," listed "${DORVU_SPLIT_${T_NAME}}")
        add_test(NAME ${T_NAME}_functions COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${T_NAME}> -DLISTED=${listed}
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckTestFunctions.cmake)
        set_tests_properties(${T_NAME}_functions PROPERTIES TIMEOUT 60 LABELS "${T_LABELS}"
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${environment}")
    else()
        add_test(NAME ${T_NAME} COMMAND ${command})
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${tests} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=${platform};${environment}")
    if(DEFINED DORVU_SPLIT_${T_NAME})
        set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK ${T_NAME})
    endif()
endfunction()

# The CTest names of test executable <name>: itself, or one per function when it is split.
function(dorvu_tests_of name out)
    if(DEFINED DORVU_SPLIT_${name})
        set(tests)
        foreach(function ${DORVU_SPLIT_${name}})
            list(APPEND tests ${name}_${function})
        endforeach()
        set(${out} ${tests} PARENT_SCOPE)
    else()
        set(${out} ${name} PARENT_SCOPE)
    endif()
endfunction()

# set_tests_properties for test executable <name>, split or not.
function(dorvu_test_properties name)
    dorvu_tests_of(${name} tests)
    set_tests_properties(${tests} ${ARGN})
endfunction()

