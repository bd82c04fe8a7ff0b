# The JPEG tests write pictures of their own with the library the engine decodes them with.
pkg_check_modules(TEST_JPEG REQUIRED IMPORTED_TARGET libjpeg)
vizir_test_program(engine_tests engine engine PkgConfig::TEST_JPEG)
