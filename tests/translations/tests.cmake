# The catalogue tool: the catalogue check and the tool's own tests.
target_link_libraries(${QM_TEST_TARGET} PRIVATE QuillmarkCatalogueTool)
