# The executable itself: a headless run prints its one-line summary.
add_test(NAME cli.headless_summary COMMAND delvmoor --headless --seconds 5 --seed 3)
set_tests_properties(cli.headless_summary PROPERTIES
  PASS_REGULAR_EXPRESSION "delvmoor: ran 5\\.0[0-9] s of game time"
  ENVIRONMENT "DELVMOOR_DATA_DIR=${CMAKE_BINARY_DIR}/cli-data;DELVMOOR_CONFIG_DIR=${CMAKE_BINARY_DIR}/cli-config")
add_test(NAME cli.bad_option COMMAND delvmoor --no-such-option)
set_tests_properties(cli.bad_option PROPERTIES WILL_FAIL TRUE)
