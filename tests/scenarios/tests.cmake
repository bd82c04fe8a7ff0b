# Whole-game runs through the driver, against the in-process local server on a simulated clock.
vizir_test_program(scenario_tests scenarios vizir_drive)
