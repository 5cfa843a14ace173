# The start-up tests run the built program.
add_dependencies(${QM_TEST_TARGET} quillmark)
target_compile_definitions(${QM_TEST_TARGET} PRIVATE QM_QUILLMARK_BINARY="$<TARGET_FILE:quillmark>")
