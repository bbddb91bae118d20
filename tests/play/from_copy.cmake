# Plays a script on a fresh copy of a prepared data folder, then checks its last dump (see expect_dump.cmake).
# cmake -DPLAYER=... -DBASE=... -DDATA=... -DSCRIPT=... -DEXPECT=regex [-DOPTIONS=--set=KEY=VALUE] -P from_copy.cmake
file(REMOVE_RECURSE ${DATA})
file(COPY ${BASE}/ DESTINATION ${DATA})
# The leak check's thread tracer crashes on the thread-local storage of a ride's scene under the test runner; the
# heap and the threads' stacks are still checked.
if(DEFINED ENV{LSAN_OPTIONS})
  set(ENV{LSAN_OPTIONS} "$ENV{LSAN_OPTIONS}:use_tls=0")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/expect_dump.cmake)
