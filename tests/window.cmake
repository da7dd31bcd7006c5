# The game in a real window under a virtual X server: after two seconds of
# game time it writes a screenshot, and a check reads the picture back.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND DELVMOOR_HAVE_WINDOW)
  set(WINDOW_TEST_DIR ${CMAKE_BINARY_DIR}/window-test)
  set(WINDOW_SHOT ${WINDOW_TEST_DIR}/screenshot.png)
  add_test(NAME window.clean COMMAND sh -c "rm -rf '${WINDOW_TEST_DIR}' && mkdir -p '${WINDOW_TEST_DIR}'")
  set_tests_properties(window.clean PROPERTIES FIXTURES_SETUP window_clean)
  add_test(NAME window.screenshot
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x900x24"
                   $<TARGET_FILE:delvmoor> --testing --seed 4 --screenshot ${WINDOW_SHOT} --seconds 2)
  set_tests_properties(window.screenshot PROPERTIES
    FIXTURES_REQUIRED window_clean
    FIXTURES_SETUP window_shot
    TIMEOUT 120
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0;DELVMOOR_DATA_DIR=${WINDOW_TEST_DIR}/data;DELVMOOR_CONFIG_DIR=${WINDOW_TEST_DIR}/config")
  add_test(NAME window.screenshot_check
           COMMAND delvmoor_tests --gtest_filter=WindowScreenshotCheck.*)
  set_tests_properties(window.screenshot_check PROPERTIES
    FIXTURES_REQUIRED window_shot
    ENVIRONMENT "DELVMOOR_SCREENSHOT=${WINDOW_SHOT}")
endif()
