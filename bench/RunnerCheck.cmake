# Runs the benchmark program on the runner's probe pair alone and checks its verdict:
#   cmake -DBENCH=<program> -DMODE=fair|slowed -P RunnerCheck.cmake
# A fair probe (subject equal to its baseline) must pass; a slowed one must exit non-zero and name the pair.
set(ENV{SKARNWELL_BENCH_PROBE} ${MODE})
execute_process(
  COMMAND ${BENCH} --benchmark_filter=^RunnerProbe --benchmark_repetitions=3 --benchmark_min_time=0.02
          --benchmark_enable_random_interleaving=true
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(MODE STREQUAL "slowed")
  if(rc EQUAL 0)
    message(FATAL_ERROR "a slowed subject passed the runner")
  endif()
  if(NOT out MATCHES "missed their target: RunnerProbe")
    message(FATAL_ERROR "the runner failed without naming the missed pair")
  endif()
else()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "a subject equal to its baseline failed the runner (exit ${rc})")
  endif()
endif()
