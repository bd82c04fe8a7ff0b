# Whole-game runs: the real game played through the driver against the in-process local server.
vizir_test_program(scenario_tests scenarios vizir_drive)
