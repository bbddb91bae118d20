# Plays a script and checks both that it ran to its end (exit code 0) and that its last dump matches EXPECT.
# cmake -DPLAYER=... -DDATA=... -DSCRIPT=... -DEXPECT=regex [-DREJECT=regex] [-DOPTIONS=--set=KEY=VALUE] -P expect_dump.cmake
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{ALSOFT_DRIVERS} null)
execute_process(COMMAND ${PLAYER} --data-dir ${DATA} --size 640x360 ${OPTIONS} ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zarvo-play ended with ${rc}\n${out}\n${err}")
endif()
string(REGEX MATCHALL "\n{[^\n]*" dumps "\n${out}")
list(POP_BACK dumps last)
if(NOT last MATCHES "${EXPECT}")
  message(FATAL_ERROR "the last dump does not match ${EXPECT}:\n${last}")
endif()
if(DEFINED REJECT AND last MATCHES "${REJECT}")
  message(FATAL_ERROR "the last dump matches ${REJECT}:\n${last}")
endif()
message(STATUS "${last}")
