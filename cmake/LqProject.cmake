# Project-wide helpers: every library, module and test goes through these so that each CMakeLists.txt
# stays a few lines and all targets share warnings, visibility and sanitizer settings.
include(GenerateExportHeader)

add_compile_options(-Wall -Wextra)
if(LQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LQ_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# lq_add_library(<name> [MODULE] SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# Shared library (or dlopen module) with hidden visibility, a generated <name>_export.h and include/ public.
function(lq_add_library NAME)
  cmake_parse_arguments(A "MODULE" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(A_MODULE)
    add_library(${NAME} MODULE ${A_SOURCES})
  else()
    add_library(${NAME} SHARED ${A_SOURCES})
  endif()
  string(TOLOWER ${NAME} lower)
  generate_export_header(${NAME} EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/export/${lower}_export.h)
  target_include_directories(${NAME}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include ${CMAKE_CURRENT_BINARY_DIR}/export
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  set_target_properties(${NAME} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${NAME} PUBLIC ${A_DEPENDS} PRIVATE ${A_PRIVATE_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY LQ_DELIVERABLES ${NAME})
endfunction()

# lq_add_test(<library> SOURCES ... [DEPENDS ...]): one GoogleTest executable <library>_test per library.
function(lq_add_test LIB)
  if(NOT LQ_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${LIB}_test ${A_SOURCES})
  target_link_libraries(${LIB}_test PRIVATE ${LIB} ${A_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${LIB}_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  gtest_discover_tests(${LIB}_test
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LQ_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
endfunction()

# lq_add_benchmark(<name> SOURCES ... DEPENDS ...)
function(lq_add_benchmark NAME)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${NAME} ${A_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${A_DEPENDS} benchmark::benchmark)
endfunction()
