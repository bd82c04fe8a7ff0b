# The monkey: seeded random play through the driver, checked after every action. CI runs a short
# stretch; the long run is the disabled MonkeyLong tests (see MonkeyTest.cpp).
vizir_test_program(monkey_tests monkey vizir_drive)
