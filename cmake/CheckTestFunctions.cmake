# cmake -DPROGRAM=<test executable> -DLISTED=<f1,f2,...> -P CheckTestFunctions.cmake
# Fails when the executable's test functions differ from the list CTest runs one by one.
execute_process(COMMAND ${PROGRAM} -functions OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions failed (${rc})")
endif()
string(REGEX MATCHALL "[A-Za-z_0-9]+\\(\\)" found "${out}")
list(TRANSFORM found REPLACE "\\(\\)$" "")
string(REPLACE "," ";" listed "${LISTED}")
list(SORT found)
list(SORT listed)
if(NOT found STREQUAL listed)
    message(FATAL_ERROR "the test functions of ${PROGRAM} are\n  ${found}\nbut CTest runs\n  ${listed}\n"
                        "(list them in DORVU_SPLIT_<name> in tests/CMakeLists.txt)")
endif()
message(STATUS "all ${PROGRAM} functions run as tests of their own")
