# The scan tests write JPEGs of chosen colour spaces, markers and scans with libjpeg itself.
target_link_libraries(${QM_TEST_TARGET} PRIVATE JPEG::JPEG)
