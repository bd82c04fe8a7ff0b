vizir_test_program(game_tests game game)
