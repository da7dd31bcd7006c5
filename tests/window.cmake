# The game in a real window under a virtual X server, in both configurations:
# the start screen from the executable, the hub from an in-process run that
# presses Play; each writes a screenshot and a check reads the pictures back.
# The touch configuration fills the display (1280x720 here); the desktop one
# opens the size stored in its settings file. Each test starts an X server of its
# own on a display number the server picks. They still run one at a time: under
# a loaded machine the tour has now and then drawn a stop at 1024x768 beside the
# other window tests, which the picture check below catches.
find_program(XVFB Xvfb)
set(WITH_XVFB ${CMAKE_SOURCE_DIR}/tests/support/with-xvfb.sh)
if(XVFB AND DELVMOOR_HAVE_WINDOW)
  set(WINDOW_TEST_DIR ${CMAKE_BINARY_DIR}/window-test)
  set(WINDOW_ENV "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
  add_test(NAME window.clean COMMAND sh -c
    "rm -rf '${WINDOW_TEST_DIR}' && mkdir -p '${WINDOW_TEST_DIR}/desktop-config' && printf 'delvmoor-settings 1\\nSaveFullScreen\\ti\\t1\\nScreenHeight\\ti\\t600\\nScreenWidth\\ti\\t800\\nsaveIndex\\ti\\t0\\n' > '${WINDOW_TEST_DIR}/desktop-config/settings.txt'")
  set_tests_properties(window.clean PROPERTIES FIXTURES_SETUP window_clean)

  add_test(NAME window.screenshot
           COMMAND ${WITH_XVFB} 1280x720x24
                   $<TARGET_FILE:delvmoor> --seed 4 --screenshot ${WINDOW_TEST_DIR}/start-touch.png --seconds 2)
  set_tests_properties(window.screenshot PROPERTIES
    FIXTURES_REQUIRED window_clean FIXTURES_SETUP window_shot TIMEOUT 120 RESOURCE_LOCK window
    ENVIRONMENT "${WINDOW_ENV};DELVMOOR_DATA_DIR=${WINDOW_TEST_DIR}/touch-data;DELVMOOR_CONFIG_DIR=${WINDOW_TEST_DIR}/touch-config")

  add_test(NAME window.screenshot_desktop
           COMMAND ${WITH_XVFB} 1600x900x24
                   $<TARGET_FILE:delvmoor> --desktop --seed 4 --screenshot ${WINDOW_TEST_DIR}/start-desktop.png --seconds 2)
  set_tests_properties(window.screenshot_desktop PROPERTIES
    FIXTURES_REQUIRED window_clean FIXTURES_SETUP window_shot TIMEOUT 120 RESOURCE_LOCK window
    ENVIRONMENT "${WINDOW_ENV};DELVMOOR_DATA_DIR=${WINDOW_TEST_DIR}/desktop-data;DELVMOOR_CONFIG_DIR=${WINDOW_TEST_DIR}/desktop-config")

  add_test(NAME window.hub_screenshots
           COMMAND ${WITH_XVFB} 1280x720x24
                   $<TARGET_FILE:delvmoor_tests> --gtest_filter=HubWindowShots.*)
  set_tests_properties(window.hub_screenshots PROPERTIES
    FIXTURES_REQUIRED window_clean FIXTURES_SETUP window_shot TIMEOUT 180 RESOURCE_LOCK window
    ENVIRONMENT "${WINDOW_ENV};DELVMOOR_SHOT_DIR=${WINDOW_TEST_DIR}")

  add_test(NAME window.language_screenshots
           COMMAND ${WITH_XVFB} 1280x720x24
                   $<TARGET_FILE:delvmoor_tests> --gtest_filter=OtherScripts/LanguageWindowShots.*)
  set_tests_properties(window.language_screenshots PROPERTIES
    FIXTURES_REQUIRED window_clean FIXTURES_SETUP window_shot TIMEOUT 240 RESOURCE_LOCK window
    ENVIRONMENT "${WINDOW_ENV};DELVMOOR_SHOT_DIR=${WINDOW_TEST_DIR}")

  # A tour of the screens while the automatic player plays a new game (touch).
  add_test(NAME window.tour
           COMMAND ${WITH_XVFB} 1280x720x24
                   $<TARGET_FILE:delvmoor_tests> --gtest_filter=GameTourShots.*)
  set_tests_properties(window.tour PROPERTIES
    FIXTURES_REQUIRED window_clean FIXTURES_SETUP window_shot TIMEOUT 300 RESOURCE_LOCK window
    ENVIRONMENT "${WINDOW_ENV};DELVMOOR_SHOT_DIR=${WINDOW_TEST_DIR}")
  set(TOUR_SHOTS "")
  foreach(stop start run results talents anvil mine artifacts tree settings tree-full finale credits)
    string(APPEND TOUR_SHOTS ",${WINDOW_TEST_DIR}/tour-${stop}.png:1280x720")
  endforeach()

  add_test(NAME window.screenshot_check
           COMMAND delvmoor_tests --gtest_filter=WindowScreenshotCheck.*)
  set_tests_properties(window.screenshot_check PROPERTIES
    FIXTURES_REQUIRED window_shot
    ENVIRONMENT "DELVMOOR_SCREENSHOTS=${WINDOW_TEST_DIR}/start-touch.png:1280x720,${WINDOW_TEST_DIR}/start-desktop.png:800x600,${WINDOW_TEST_DIR}/hub-touch.png:1280x720,${WINDOW_TEST_DIR}/hub-desktop.png:1280x720,${WINDOW_TEST_DIR}/hub-ja.png:1280x720,${WINDOW_TEST_DIR}/hub-ko.png:1280x720,${WINDOW_TEST_DIR}/hub-ru.png:1280x720,${WINDOW_TEST_DIR}/hub-zh.png:1280x720,${WINDOW_TEST_DIR}/tree-full-desktop.png:1280x720,${WINDOW_TEST_DIR}/tree-tooltip-ja.png:1280x720,${WINDOW_TEST_DIR}/tree-tooltip-ko.png:1280x720,${WINDOW_TEST_DIR}/tree-tooltip-ru.png:1280x720,${WINDOW_TEST_DIR}/tree-tooltip-zh.png:1280x720${TOUR_SHOTS}")
endif()
