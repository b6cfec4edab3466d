# duz_library(NAME SOURCES... [DEPS libs...]): a static library of the project.
function(duz_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# duz_module(TARGET FILE name SOURCES... DEPS libs...): a module of the program (libNAME.so, see
# common/ProgramModule.h), made beside the programs and installed in their private library folder.
# Only its entry is seen from outside: its own copies of the static libraries stay its own.
function(duz_module target)
  cmake_parse_arguments(ARG "" "FILE" "SOURCES;DEPS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_FILE} LIBRARY_OUTPUT_DIRECTORY ${DUZ_BIN_DIR}
    CXX_VISIBILITY_PRESET hidden)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  install(TARGETS ${target} LIBRARY DESTINATION ${DUZ_PRIVATE_LIBRARY_DIR})
endfunction()

# duz_test(NAME SOURCES... [DEPS libs...]): a GoogleTest binary run by ctest.
function(duz_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} duz_test_support GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DUZ_SOURCE_DIR=${CMAKE_SOURCE_DIR};DUZ_BIN_DIR=${DUZ_BIN_DIR}")
endfunction()

# duz_fuzz(NAME SOURCE DEPS libs...): a libFuzzer target; ctest replays fuzz/corpus/NAME.
function(duz_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)  # the tests' fake sources
  set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  add_test(NAME ${name}_replay COMMAND ${name} -runs=0 -rss_limit_mb=4096 ${corpus})
endfunction()
