# The application in other languages: its windows against the catalogue's files, and the built
# program started in a German or Arabic session.
target_link_libraries(${QM_TEST_TARGET} PRIVATE QuillmarkCatalogueTool)
add_dependencies(${QM_TEST_TARGET} quillmark)
target_compile_definitions(${QM_TEST_TARGET} PRIVATE QM_QUILLMARK_BINARY="$<TARGET_FILE:quillmark>")
