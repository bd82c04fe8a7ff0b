# Every target of ours compiles with warnings as errors.
add_library(vizir_options INTERFACE)
target_compile_options(vizir_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
target_compile_definitions(vizir_options INTERFACE
    VIZIR_VERSION="${PROJECT_VERSION}")
if(VIZIR_SANITIZE)
    target_compile_options(vizir_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vizir_options INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources of a folder, so that adding a file needs no edit here.
function(vizir_sources out dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    set(${out} ${found} PARENT_SCOPE)
endfunction()
