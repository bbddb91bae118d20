# One static library per source folder. A folder's CMakeLists.txt calls
#   zarvo_library(<name> [DEPS <public targets>...] [PRIVATE_DEPS <targets>...])
# and every .cpp of that folder (not its subfolders) becomes part of the library.

set(ZARVO_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
set(ZARVO_SANITIZERS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

function(zarvo_target_options target)
  target_compile_options(${target} PRIVATE ${ZARVO_WARNINGS})
  target_compile_definitions(${target} PRIVATE GLM_FORCE_LEFT_HANDED GLM_FORCE_DEPTH_ZERO_TO_ONE_OFF)
  if(ZARVO_SANITIZE)
    target_compile_options(${target} PRIVATE ${ZARVO_SANITIZERS})
    target_link_options(${target} PRIVATE ${ZARVO_SANITIZERS})
  endif()
endfunction()

function(zarvo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  zarvo_target_options(${name})
  if(ZARVO_SANITIZE)
    target_link_options(${name} INTERFACE ${ZARVO_SANITIZERS})
  endif()
endfunction()

# A test executable from every *_test.cpp of the calling folder. LABELS tags its tests (ctest -L); TIMEOUT gives
# each of them that many seconds in place of the preset's limit.
function(zarvo_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zarvo_test_support GTest::gtest GTest::gmock)
  zarvo_target_options(${name})
  set(leak_check "")
  if(ZARVO_SANITIZE AND CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/scenes/")
    # The scenes draw through the software renderer, on whose threads' thread-local storage the leak check's
    # tracer crashes at exit: it skips that storage there (the heap and the threads' stacks are still checked).
    # Elsewhere it keeps it, where the network and sound libraries hold their per-thread state.
    set(leak_check ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=string_append::use_tls=0")
  endif()
  set(extra "")
  if(ARG_LABELS)
    list(APPEND extra LABELS "${ARG_LABELS}")
  endif()
  if(ARG_TIMEOUT)
    list(APPEND extra TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null" ${leak_check} ${extra})
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt.
function(zarvo_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
