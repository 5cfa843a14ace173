# The reminder tests run the delivering program as a child.
add_dependencies(${QM_TEST_TARGET} quillmark-reminders)
# The desktop search tests start the search provider through its D-Bus service file.
add_dependencies(${QM_TEST_TARGET} quillmark-search-provider)
# The confinement tests make the kernel look as if it lacked Landlock or seccomp with a filter of their own.
target_link_libraries(${QM_TEST_TARGET} PRIVATE PkgConfig::SECCOMP)
