# The reminder tests run the delivering program as a child.
add_dependencies(${QM_TEST_TARGET} quillmark-reminders)
