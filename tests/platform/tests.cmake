# The reminder tests run the delivering program as a child.
add_dependencies(${QM_TEST_TARGET} quillmark-reminders)
# The desktop search tests start the search provider through its D-Bus service file.
add_dependencies(${QM_TEST_TARGET} quillmark-search-provider)
