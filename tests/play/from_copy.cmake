# Plays a script on a fresh copy of a prepared data folder, then checks its last dump (see expect_dump.cmake).
# cmake -DPLAYER=... -DBASE=... -DDATA=... -DSCRIPT=... -DEXPECT=regex [-DOPTIONS=--set=KEY=VALUE] -P from_copy.cmake
file(REMOVE_RECURSE ${DATA})
file(COPY ${BASE}/ DESTINATION ${DATA})
include(${CMAKE_CURRENT_LIST_DIR}/expect_dump.cmake)
