# Project-wide helpers: every library, module and test goes through these so that each CMakeLists.txt
# stays a few lines and all targets share warnings, visibility and sanitizer settings.
include(GenerateExportHeader)
set(LQ_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

add_compile_options(-Wall -Wextra)
# No source uses Qt's signal and slot keywords (nothing goes through moc); without them the words slots,
# signals and emit stay ordinary names, also in sources that get the Qt headers only precompiled.
add_compile_definitions(QT_NO_KEYWORDS)
option(LQ_WERROR "Treat warnings in the project's own code as errors" OFF)
if(LQ_WERROR)
  add_compile_options(-Werror)
endif()
# A library records only the libraries it calls itself, not everything its dependencies pass on.
add_link_options(LINKER:--as-needed)
if(LQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # -O1 compiles the instrumented code markedly faster than -O2 and keeps the reports as exact.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    add_compile_options(-O1)
  endif()
endif()
if(LQ_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# The sanitizers' and the fuzzer's reports need line tables only; the variable tracking of full debug
# information costs the sanitized builds about a third of their compile time.
option(LQ_SANITIZE_LINE_TABLES "Sanitized and fuzz builds keep line tables only in their debug information" ON)
if((LQ_SANITIZE OR LQ_FUZZ) AND LQ_SANITIZE_LINE_TABLES AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  add_compile_options(-g1)
endif()

# lq_sanitized_line_tables(<source>...)
# Sources whose unrolled kernels make GCC's tracking of variables for the debug information take many
# minutes once the sanitizers have instrumented them: in sanitized builds they keep line tables only (-g1),
# which is all the sanitizers' stack traces need. Other builds compile them unchanged.
function(lq_sanitized_line_tables)
  if(LQ_SANITIZE OR LQ_FUZZ)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -g1)
  endif()
endfunction()

option(LQ_PCH "Precompile the standard, Qt and framework-layer headers of every library and test" ON)

# lq_reachable(<out> <target>...): the targets given and every target their interfaces pass on.
function(lq_reachable OUT)
  set(todo ${ARGN})
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    if(t MATCHES "[$<>]" OR t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(next ${t} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND todo ${next})
    endif()
  endwhile()
  set(${OUT} ${seen} PARENT_SCOPE)
endfunction()

option(LQ_PCH_SHARED "Targets whose compile flags agree use one precompiled header between them" ON)

# lq_precompile(<target> <dependency>...): precompiles the headers nearly every source of <target> includes,
# chosen by what its dependencies make available, so each source no longer parses the Qt and framework
# headers again (about 100,000 lines each). Of the framework layers only the value types go in: the window
# and device-context headers declare the Win32 functions (Arc, SendMessage, ...) at global scope, where they
# would meet the file-local helpers of sources that never include them.
# The header is set up at the end of the configuration (lq_pch_finish), once every target has its options.
function(lq_precompile TARGET)
  if(NOT LQ_PCH)
    return()
  endif()
  lq_reachable(deps ${ARGN})
  set(headers <algorithm> <cmath> <cstdint> <cstring> <functional> <map> <memory> <string> <vector>)
  # The targets whose usage requirements the headers need, no more: a shared header carries their
  # definitions only, which every target with the same headers also has.
  set(providers "")
  set(qt "")
  if(Qt6::Core IN_LIST deps)
    list(APPEND headers <QString>)
    set(qt Qt6::Core)
  endif()
  if(Qt6::Gui IN_LIST deps)
    list(APPEND headers <QImage> <QPainter> <QPainterPath>)
    set(qt Qt6::Gui)
  endif()
  if(Qt6::Widgets IN_LIST deps)
    # Not <QApplication>: it declares X11's Display at global scope.
    list(APPEND headers <QWidget>)
    set(qt Qt6::Widgets)
  endif()
  list(APPEND providers ${qt})
  if(Win32Layer IN_LIST deps)
    list(APPEND headers <win32/Types.h>)
    list(APPEND providers Win32Layer)
  endif()
  if(MfcLayer IN_LIST deps)
    list(APPEND headers <mfc/CString.h> <mfc/CArray.h> <mfc/CRect.h>)
    list(APPEND providers MfcLayer)
  endif()
  if(GTest::gtest IN_LIST deps)
    list(APPEND headers <gtest/gtest.h>)
    list(APPEND providers GTest::gtest)
  endif()
  set_property(TARGET ${TARGET} PROPERTY LQ_PCH_HEADERS ${headers})
  set_property(TARGET ${TARGET} PROPERTY LQ_PCH_PROVIDERS ${providers})
  set_property(GLOBAL APPEND PROPERTY LQ_PCH_TARGETS ${TARGET})
endfunction()

# lq_pch_headers(<target> <headers>...): <target> builds its own precompiled header of <headers>.
function(lq_pch_headers TARGET)
  set(headers ${ARGN})
  list(TRANSFORM headers REPLACE "(.+)" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
  target_precompile_headers(${TARGET} PRIVATE ${headers})
  lq_pch_no_timestamp(${TARGET})
endfunction()

function(lq_pch_no_timestamp TARGET)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without the headers' times in it, the precompiled header of a fresh clone is the same file, so ccache
    # finds the sources that use it.
    target_compile_options(${TARGET} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
endfunction()

# lq_pch_finish(): each precompiled header costs half a minute and about 170 MB, and most targets of one
# kind want the same one. Targets that agree in the headers, the kind of code (executable, or
# position-independent with the same visibility) and their own compile options share one header, built
# by a small target of their kind (lqPch_<n>) that links only the headers' providers, so its definitions
# are a subset of every user's. A target the headers come from (its export macro differs) or one that
# agrees with no other keeps its own.
function(lq_pch_finish)
  get_property(targets GLOBAL PROPERTY LQ_PCH_TARGETS)
  set(keys "")
  foreach(target IN LISTS targets)
    get_target_property(headers ${target} LQ_PCH_HEADERS)
    get_target_property(providers ${target} LQ_PCH_PROVIDERS)
    get_target_property(type ${target} TYPE)
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    get_target_property(inlines ${target} VISIBILITY_INLINES_HIDDEN)
    get_target_property(options ${target} COMPILE_OPTIONS)
    foreach(v providers options)
      if(NOT ${v})
        set(${v} "")
      endif()
    endforeach()
    # Warning options do not change what the header holds.
    list(FILTER options EXCLUDE REGEX "-W")
    set(kind pic)
    if(type STREQUAL "EXECUTABLE")
      set(kind exe)
    endif()
    set(key "${kind}|${visibility}|${inlines}|${headers}|${options}")
    string(MD5 key "${key}")
    if(NOT LQ_PCH_SHARED OR target IN_LIST providers)
      set(key "own_${target}")
    endif()
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(users_${key} "")
      set(kind_${key} ${kind})
      set(visibility_${key} ${visibility})
      set(inlines_${key} ${inlines})
      set(options_${key} "${options}")
      set(headers_${key} "${headers}")
      set(providers_${key} "${providers}")
    endif()
    list(APPEND users_${key} ${target})
  endforeach()
  set(n 0)
  foreach(key IN LISTS keys)
    list(LENGTH users_${key} count)
    if(count LESS 2)
      lq_pch_headers(${users_${key}} ${headers_${key}})
      continue()
    endif()
    set(owner lqPch_${n})
    math(EXPR n "${n} + 1")
    # An object library: an executable would have to link, and its users would wait for that.
    add_library(${owner} OBJECT EXCLUDE_FROM_ALL ${LQ_CMAKE_DIR}/PchOwner.cpp)
    if(kind_${key} STREQUAL "exe")
      set_property(TARGET ${owner} PROPERTY POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${owner} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    endif()
    if(visibility_${key})
      set_property(TARGET ${owner} PROPERTY CXX_VISIBILITY_PRESET ${visibility_${key}})
    endif()
    if(inlines_${key})
      set_property(TARGET ${owner} PROPERTY VISIBILITY_INLINES_HIDDEN ${inlines_${key}})
    endif()
    target_compile_options(${owner} PRIVATE ${options_${key}})
    target_link_libraries(${owner} PRIVATE ${providers_${key}})
    lq_pch_headers(${owner} ${headers_${key}})
    foreach(target IN LISTS users_${key})
      target_precompile_headers(${target} REUSE_FROM ${owner})
      lq_pch_no_timestamp(${target})
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER CALL lq_pch_finish)

# lq_add_library(<name> [MODULE] [PREFIX <prefix>] SOURCES ... [DEPENDS ...] [PUBLIC_DEPENDS ...])
# Shared library (or dlopen module) with hidden visibility and a generated export header
# <prefix>/<name>_export.h. Its exported headers live in include/<prefix>/ (prefix: the name in lower case
# unless given) and are included as <prefix/Header.h>. DEPENDS are private; PUBLIC_DEPENDS are the
# libraries the public headers include.
function(lq_add_library NAME)
  cmake_parse_arguments(A "MODULE" "PREFIX" "SOURCES;DEPENDS;PUBLIC_DEPENDS" ${ARGN})
  if(A_MODULE)
    add_library(${NAME} MODULE ${A_SOURCES})
  else()
    add_library(${NAME} SHARED ${A_SOURCES})
  endif()
  string(TOLOWER ${NAME} lower)
  if(NOT A_PREFIX)
    set(A_PREFIX ${lower})
  endif()
  generate_export_header(${NAME} EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/export/${A_PREFIX}/${lower}_export.h)
  target_include_directories(${NAME}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include ${CMAKE_CURRENT_BINARY_DIR}/export
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  set_target_properties(${NAME} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${NAME} PUBLIC ${A_PUBLIC_DEPENDS} PRIVATE ${A_DEPENDS})
  lq_precompile(${NAME} ${A_PUBLIC_DEPENDS} ${A_DEPENDS})
  lq_add_version_record(${NAME})
  set_property(GLOBAL APPEND PROPERTY LQ_DELIVERABLES ${NAME})
endfunction()

set(LQ_COMPANY_NAME "MORWENA" CACHE STRING "Company name in the modules' version information")

# lq_add_version_record(<target> [VERSION a.b.c.d] [DESCRIPTION text])
# Embeds the version information (fixed version words and the texts of one translation, US English in
# UTF-8) that GetFileVersionInfo reads, in place of a Windows version resource. VERSION defaults to the
# project's version.
function(lq_add_version_record TARGET)
  cmake_parse_arguments(A "" "VERSION;DESCRIPTION" "" ${ARGN})
  if(NOT A_VERSION)
    set(A_VERSION ${PROJECT_VERSION})
  endif()
  if(NOT A_DESCRIPTION)
    set(A_DESCRIPTION ${TARGET})
  endif()
  string(REPLACE "." ";" parts "${A_VERSION}")
  list(APPEND parts 0 0 0 0)
  list(SUBLIST parts 0 4 parts)
  list(GET parts 0 v0)
  list(GET parts 1 v1)
  list(GET parts 2 v2)
  list(GET parts 3 v3)
  math(EXPR LQ_VR_VERSION_MS "(${v0} << 16) | ${v1}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR LQ_VR_VERSION_LS "(${v2} << 16) | ${v3}" OUTPUT_FORMAT HEXADECIMAL)
  get_target_property(type ${TARGET} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(LQ_VR_FILE_TYPE 1) # VFT_APP
  else()
    set(LQ_VR_FILE_TYPE 2) # VFT_DLL
  endif()
  set(LQ_VR_TARGET ${TARGET})
  set(version "${v0}.${v1}.${v2}.${v3}")
  set(LQ_VR_STRINGS "")
  foreach(pair
      "CompanyName=${LQ_COMPANY_NAME}"
      "FileDescription=${A_DESCRIPTION}"
      "FileVersion=${version}"
      "InternalName=${TARGET}"
      "LegalCopyright=Copyright (C) ${LQ_COMPANY_NAME}"
      "OriginalFileName=$<TARGET_FILE_NAME:${TARGET}>"
      "ProductName=${PROJECT_NAME}"
      "ProductVersion=${version}")
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} key)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    # Separate literals, so a value starting with a digit never extends the "\0" escape.
    string(APPEND LQ_VR_STRINGS " \"${key}\" \"\\0\" \"${value}\" \"\\0\"")
  endforeach()
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/version/${TARGET}_version.cpp.in)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/version/${TARGET}_version.cpp)
  configure_file(${LQ_CMAKE_DIR}/VersionRecord.cpp.in ${configured} @ONLY)
  file(GENERATE OUTPUT ${generated} INPUT ${configured})
  target_sources(${TARGET} PRIVATE ${generated})
endfunction()

# Test programs spend most of their compile time on what every test source instantiates again (GoogleTest's
# registration, Qt's inline code); compiled a few sources at a time they do it once per batch.
option(LQ_UNITY_TESTS "Compile the test programs of larger folders as unity builds" ON)
set(LQ_UNITY_TESTS_BATCH 8 CACHE STRING "Test sources compiled together in one unity source")

# lq_unity_names(<file> <names> <opened> <includes>): the file-scope names <file> declares (classes,
# functions, constants, aliases and macros at the first column, as the formatting puts them), the
# namespaces it opens with `using namespace` (apart from std's) and the headers it includes by "quotes".
function(lq_unity_names FILE NAMES OPENED INCLUDES)
  file(STRINGS ${FILE} lines REGEX "^[A-Za-z_#]")
  set(names "")
  set(opened "")
  set(includes "")
  # One condition per branch: a failed MATCHES clears the matches of an earlier one in the same if().
  foreach(line IN LISTS lines)
    if(line MATCHES "^using namespace ([A-Za-z0-9_:]+)")
      if(NOT CMAKE_MATCH_1 MATCHES "^std(::|$)")
        list(APPEND opened ${CMAKE_MATCH_1})
      endif()
      continue()
    elseif(line MATCHES "^#include \"([^\"]+)\"")
      list(APPEND includes ${CMAKE_MATCH_1})
      continue()
    elseif(line MATCHES "^(enum class|enum struct|class|struct|union|enum) ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(line MATCHES "^#define ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) =")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using [A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[A-Za-z_][A-Za-z0-9_:<>, ]*[*& ]([A-Za-z_][A-Za-z0-9_]*)( *[(=[{]|$)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
    # Every name a declaration of several gives a value (constexpr int kA = 1, kB = 2).
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]* = " assigned "${line}")
    list(TRANSFORM assigned REPLACE " = $" "")
    list(APPEND names ${assigned})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${NAMES} ${names} PARENT_SCOPE)
  set(${OPENED} ${opened} PARENT_SCOPE)
  set(${INCLUDES} ${includes} PARENT_SCOPE)
endfunction()

# lq_unity_meet(<out> <names> <other names>): whether the two lists share a name.
function(lq_unity_meet OUT A B)
  set(meet FALSE)
  if(A AND B)
    set(left ${A})
    list(REMOVE_ITEM left ${B})
    list(LENGTH left leftCount)
    list(LENGTH A all)
    if(NOT leftCount EQUAL all)
      set(meet TRUE)
    endif()
  endif()
  set(${OUT} ${meet} PARENT_SCOPE)
endfunction()

# lq_test_unity_groups(<target> <source>...): puts the test sources into unity sources of at most
# LQ_UNITY_TESTS_BATCH each. Test sources keep their helpers in anonymous namespaces, which one unity source
# would merge: two sources meet in one only when neither's file-scope names meet the other's or those of
# the test headers the other includes. A source that opens another namespace with `using namespace` joins
# only sources that open the same ones. A source that names `Display` compiles alone: the X11 headers
# behind <QTest> declare it at global scope.
function(lq_test_unity_groups TARGET)
  set(groups "")
  foreach(source ${ARGN})
    if(source MATCHES "[$<>]")
      continue()
    endif()
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    get_filename_component(folder ${path} DIRECTORY)
    lq_unity_names(${path} names opened includes)
    if("Display" IN_LIST names)
      continue()
    endif()
    set(provided "")
    foreach(header IN LISTS includes)
      foreach(dir ${folder} ${folder}/..)
        if(EXISTS ${dir}/${header})
          lq_unity_names(${dir}/${header} headerNames headerOpened headerIncludes)
          list(APPEND provided ${headerNames})
          break()
        endif()
      endforeach()
    endforeach()
    list(SORT opened)
    string(REPLACE ";" "," key "${opened}")
    set(chosen "")
    foreach(g IN LISTS groups)
      if(NOT "${group_${g}_key}" STREQUAL "${key}")
        continue()
      endif()
      list(LENGTH group_${g}_sources count)
      if(count GREATER_EQUAL LQ_UNITY_TESTS_BATCH)
        continue()
      endif()
      lq_unity_meet(m1 "${names}" "${group_${g}_names}")
      lq_unity_meet(m2 "${names}" "${group_${g}_provided}")
      lq_unity_meet(m3 "${provided}" "${group_${g}_names}")
      if(NOT m1 AND NOT m2 AND NOT m3)
        set(chosen ${g})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      list(LENGTH groups chosen)
      list(APPEND groups ${chosen})
      set(group_${chosen}_key "${key}")
      set(group_${chosen}_names "")
      set(group_${chosen}_provided "")
      set(group_${chosen}_sources "")
    endif()
    list(APPEND group_${chosen}_names ${names})
    list(APPEND group_${chosen}_provided ${provided})
    list(APPEND group_${chosen}_sources ${source})
  endforeach()
  foreach(g IN LISTS groups)
    list(LENGTH group_${g}_sources count)
    if(count GREATER 1)
      set_source_files_properties(${group_${g}_sources} TARGET_DIRECTORY ${TARGET}
        PROPERTIES UNITY_GROUP ${TARGET}_${g})
    endif()
  endforeach()
  set_target_properties(${TARGET} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a unity source's members for headers and warns of every fixture of an anonymous namespace.
  target_compile_options(${TARGET} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# lq_add_test(<library> SOURCES ... [DEPENDS ...] [RESOURCE_LOCK <name>] [NO_UNITY]): one GoogleTest
# executable <library>_test per library.
# Library sources the test names too (internal code it calls directly) are compiled once, exactly as the
# library compiles them, and linked into both.
# NO_UNITY: each test source compiles alone (for sources the grouping below cannot tell apart).
function(lq_add_test LIB)
  if(NOT LQ_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "NO_UNITY" "RESOURCE_LOCK" "SOURCES;DEPENDS" ${ARGN})
  get_target_property(libSources ${LIB} SOURCES)
  set(shared "")
  foreach(source ${A_SOURCES})
    if(source IN_LIST libSources)
      list(APPEND shared ${source})
    endif()
  endforeach()
  if(shared)
    list(REMOVE_ITEM A_SOURCES ${shared})
    list(REMOVE_ITEM libSources ${shared})
    add_library(${LIB}_shared OBJECT ${shared})
    # Everything the library's own compile lines carry, read when the build is generated.
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      set_property(TARGET ${LIB}_shared PROPERTY ${property} "$<TARGET_PROPERTY:${LIB},${property}>")
    endforeach()
    get_target_property(defineSymbol ${LIB} DEFINE_SYMBOL)
    if(NOT defineSymbol)
      set(defineSymbol ${LIB}_EXPORTS)
    endif()
    set_property(TARGET ${LIB}_shared APPEND PROPERTY COMPILE_DEFINITIONS ${defineSymbol})
    set_target_properties(${LIB}_shared PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    set_property(TARGET ${LIB} PROPERTY SOURCES ${libSources} $<TARGET_OBJECTS:${LIB}_shared>)
    list(APPEND A_SOURCES $<TARGET_OBJECTS:${LIB}_shared>)
  endif()
  add_executable(${LIB}_test ${A_SOURCES})
  if(LQ_UNITY_TESTS AND NOT A_NO_UNITY)
    lq_test_unity_groups(${LIB}_test ${A_SOURCES})
  endif()
  get_target_property(libType ${LIB} TYPE)
  if(libType STREQUAL "MODULE_LIBRARY")
    # A module cannot be linked: its test loads it from LQ_TEST_MODULE as the program does.
    target_link_libraries(${LIB}_test PRIVATE ${A_DEPENDS} lqTestSupport)
    add_dependencies(${LIB}_test ${LIB})
    target_compile_definitions(${LIB}_test PRIVATE LQ_TEST_MODULE="$<TARGET_FILE:${LIB}>")
    # The module's classes keep their type information inside the module, which the test only loads at
    # run time, so the sanitizer's dynamic-type check has nothing to link against.
    if(LQ_SANITIZE)
      target_compile_options(${LIB}_test PRIVATE -fno-sanitize=vptr)
    endif()
  else()
    target_link_libraries(${LIB}_test PRIVATE ${LIB} ${A_DEPENDS} lqTestSupport)
  endif()
  target_include_directories(${LIB}_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  # lqTestSupport comes later in the tree; it passes on GoogleTest and Qt Widgets.
  lq_precompile(${LIB}_test ${LIB} ${A_DEPENDS} GTest::gtest Qt6::Widgets)
  # RESOURCE_LOCK: the tests share files outside their own folders (beside a module), so CTest runs them
  # one at a time.
  set(lock "")
  if(A_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${A_RESOURCE_LOCK})
  endif()
  # The lock comes first: the environment list that follows is spread over several values.
  gtest_discover_tests(${LIB}_test
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${lock} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LQ_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
endfunction()

# lq_add_benchmark(<name> SOURCES ... DEPENDS ...)
function(lq_add_benchmark NAME)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${NAME} ${A_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${A_DEPENDS} benchmark::benchmark)
endfunction()

# lq_add_fuzz(<name> FUZZ <source> SEEDS <source> DEPENDS ...): with LQ_FUZZ, the libFuzzer target
# <name>_fuzz and its seed writer <name>_seeds (writes files the system itself writes into a folder).
# MAX_LEN (default 65536) is the largest input scripts/fuzz.sh hands the target; it goes into
# <name>_fuzz.max_len beside the binary.
function(lq_add_fuzz NAME)
  if(NOT LQ_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "FUZZ;SEEDS;MAX_LEN" "DEPENDS" ${ARGN})
  if(NOT A_MAX_LEN)
    set(A_MAX_LEN 65536)
  endif()
  add_executable(${NAME}_fuzz ${A_FUZZ})
  target_link_libraries(${NAME}_fuzz PRIVATE ${A_DEPENDS})
  target_link_options(${NAME}_fuzz PRIVATE -fsanitize=fuzzer)
  add_executable(${NAME}_seeds ${A_SEEDS})
  target_link_libraries(${NAME}_seeds PRIVATE ${A_DEPENDS})
  # The shared pieces of the targets (testsupport/include/testsupport/FuzzSupport.h), header-only.
  target_include_directories(${NAME}_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/testsupport/include)
  target_include_directories(${NAME}_seeds PRIVATE ${PROJECT_SOURCE_DIR}/testsupport/include)
  file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${NAME}_fuzz.max_len "${A_MAX_LEN}\n")
endfunction()

# lq_add_resources(<library> LANGUAGES <built-in short name> [<short name>...] [FILES <extra inputs>...]
#                  [MODULES_ONLY] [FOLDER <lang folder>] [OUTPUT_DIRECTORY <folder>])
# Compiles the library's lang/ folder (see platform/mfcwnd/tools/lqrc.cpp): the first language becomes
# the library's built-in resources; every language also becomes a language module "<library file name>
# <short name>.so" in the program's UI/ folder, with the first language filling what another lacks.
# Such a module is only ever loaded through CLQAppInfo::LoadUILibrary. FILES names bitmaps and other
# inputs the .rc files read, so a change rebuilds the tables. MODULES_ONLY builds language modules of
# <library> from another folder without touching the library (test modules).
function(lq_add_resources LIB)
  cmake_parse_arguments(A "MODULES_ONLY" "FOLDER;OUTPUT_DIRECTORY" "LANGUAGES;FILES" ${ARGN})
  # The libraries whose dialogs the tree-wide template test loads (they register their control classes).
  set_property(GLOBAL APPEND PROPERTY LQ_DIALOG_LIBRARIES ${LIB})
  list(GET A_LANGUAGES 0 builtin)
  set(lang ${CMAKE_CURRENT_SOURCE_DIR}/lang)
  if(A_FOLDER)
    set(lang ${A_FOLDER})
  endif()
  set(outputDirectory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/UI)
  if(A_OUTPUT_DIRECTORY)
    set(outputDirectory ${A_OUTPUT_DIRECTORY})
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/resources)
  set(files ${A_FILES})
  foreach(short ${A_LANGUAGES})
    foreach(ext txt rc)
      if(EXISTS ${lang}/${short}.${ext})
        list(APPEND files ${lang}/${short}.${ext})
      endif()
    endforeach()
  endforeach()
  if(NOT A_MODULES_ONLY)
    add_custom_command(OUTPUT ${out}/${LIB}_builtin.cpp
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND lqrc ${out}/${LIB}_builtin.cpp builtin ${lang} ${builtin}
      DEPENDS lqrc ${files}
      COMMENT "Built-in resources of ${LIB}")
    target_sources(${LIB} PRIVATE ${out}/${LIB}_builtin.cpp)
  endif()
  foreach(short ${A_LANGUAGES})
    set(module ${LIB}_${short})
    set(fallback "")
    if(NOT short STREQUAL builtin)
      set(fallback ${builtin})
    endif()
    add_custom_command(OUTPUT ${out}/${module}.cpp
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND lqrc ${out}/${module}.cpp module ${lang} ${short} ${fallback}
      DEPENDS lqrc ${files}
      COMMENT "Resources of ${LIB} in ${short}")
    add_library(${module} MODULE ${out}/${module}.cpp)
    set_target_properties(${module} PROPERTIES
      PREFIX "${CMAKE_SHARED_LIBRARY_PREFIX}"
      OUTPUT_NAME "${LIB} ${short}"
      CXX_VISIBILITY_PRESET hidden
      LIBRARY_OUTPUT_DIRECTORY ${outputDirectory})
    if(NOT A_MODULES_ONLY)
      add_dependencies(${LIB} ${module})
    endif()
  endforeach()
endfunction()
