# Runs one benchmark pair with its subject slowed twice on purpose and checks that the pair fails:
#   cmake -DBENCH=<program> -DPAIR=<pair> -P SlowedCheck.cmake
set(ENV{SKARNWELL_BENCH_SLOW} ${PAIR})
execute_process(
  COMMAND ${BENCH} --benchmark_filter=^${PAIR}/ --benchmark_repetitions=5 --benchmark_min_time=0.1
          --benchmark_enable_random_interleaving=true
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "${PAIR} slowed twice still met its target")
endif()
# A side that errored (a play that went otherwise than its counted one) is a fault, not a caught slowdown.
if(out MATCHES "a side errored")
  message(FATAL_ERROR "a side of ${PAIR} errored instead of missing its target")
endif()
if(NOT out MATCHES "missed their target: ${PAIR}")
  message(FATAL_ERROR "the run failed without naming ${PAIR}")
endif()
