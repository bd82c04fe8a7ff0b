vizir_test_program(engine_tests engine engine)
